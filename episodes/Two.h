#pragma once
// Episode "2": the player's starter beside the player, the way to the
// professor's lab, the professor's dialogue with the creature-log step and
// the capture-ball show, and the exit that unlocks episode "3".
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"

class FirstPersonController;

class Two : public engine::Component {
  ENGINE_COMPONENT(Two)
 public:
  // The direction hint.
  engine::Ref<engine::Text> DirectionText;
  // The dialogue line.
  engine::Ref<engine::Text> cc;
  // The letterbox bars.
  engine::Ref<engine::Image> top;
  engine::Ref<engine::Image> bttm;
  // The log panel's toggle button image; its parent's animator slides the panel.
  engine::Ref<engine::Image> toggle;
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  // The starter's picture in the log panel.
  engine::Ref<engine::Image> qvtIMG;
  // Toggle pictures for the closed and the open panel.
  engine::Sprite* up = nullptr;
  engine::Sprite* down = nullptr;
  // Log pictures of Dreltal and Zadeshish; Sirroden's is the scene's own.
  engine::Sprite* dreltal_ = nullptr;
  engine::Sprite* zadeshish_ = nullptr;
  // The starter model beside the player, one per starter, all hidden in the scene.
  engine::Ref<engine::Object> sirroden;
  engine::Ref<engine::Object> dreltal;
  engine::Ref<engine::Object> zadeshish;
  // 0 while the log panel is closed, 1 while it is open.
  int toggleIndex = 0;

  // Found when the scene starts.
  engine::Ref<engine::Animation> animPanel;   // on "AnimPanel"
  engine::Ref<engine::AudioSource> apSource;  // on "AnimPanel"
  engine::Ref<engine::Object> player;         // tag "Player"
  engine::Ref<FirstPersonController> fpc;     // on the player
  engine::Ref<engine::Object> joystick;       // "Joystick"
  engine::Ref<engine::Object> cscreen;        // "myscreen"
  engine::Ref<engine::Object> panel;          // "QVTPanel"
  engine::Ref<engine::Object> tap;            // "tap"
  engine::Ref<engine::Object> czm;            // "czm"
  engine::Ref<engine::Object> endTrigger;     // "EndTrigger"

  // Finds the references, fades in and shows the starter.
  void Start() override;
  // Space toggles fast-forward.
  void Update() override;

  // The lab entrance: opens the way and points to the professor.
  void SignIn();
  // The professor's dialogue.
  engine::Seq One();
  // The exit: unlocks episode "3" and returns to the menu.
  engine::Seq Finish();
  // Opens or closes the creature log.
  void TogglePanel();
  // Does nothing.
  void Ad();
  // Loads "Menu".
  void End();

  static void Describe(engine::ClassDef<Two>& d);

 private:
  void bars(float alpha);
  void say(const struct Localised& line);
};
