#pragma once
// Episode "3": a tour of the heads-up display, then a small quest in town (a
// girl, the villain's battle on the episode battle engine, the reward), a
// health centre, a pause button, fast-forward and the way back to the menu.
#include "creatures/Stat.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

class FirstPersonController;
class MoveList;
class MoveExecuter;
struct Localised;

class Three : public engine::Component {
  ENGINE_COMPONENT(Three)
 public:
  engine::Ref<engine::Animator> UIAnim;  // not used
  // The villain's head (talking mouth).
  engine::Ref<engine::Animator> VexhalHead;
  engine::Ref<engine::Text> TipTxt;
  engine::Ref<engine::Text> cc;
  // The reward popup and the display's green-potion count.
  engine::Ref<engine::Text> twentyFive;
  engine::Ref<engine::Text> green25;
  // The letterbox bars.
  engine::Ref<engine::Image> top;
  engine::Ref<engine::Image> bottom;
  engine::Ref<engine::Image> blk;
  // The display's starter picture and health bar.
  engine::Ref<engine::Image> qvtSlot;
  engine::Ref<engine::Image> healthbar;
  // The walking companion of each starter.
  engine::Ref<engine::Object> sirroden;
  engine::Ref<engine::Object> zadeshish;
  engine::Ref<engine::Object> dreltal;
  engine::Ref<engine::Object> fightPreview;
  // The battle set, with the episode turn engine.
  engine::Ref<engine::Object> fightScene;
  engine::Ref<engine::Object> bttleSirr;
  engine::Ref<engine::Object> bttleDrel;
  engine::Ref<engine::Object> bttleZade;
  // The display's icon of the potion taken back.
  engine::Ref<engine::Object> gpotionui;
  engine::Sprite* zadeshish_ = nullptr;
  engine::Sprite* dreltal_ = nullptr;
  engine::AudioClip* battleClip = nullptr;
  engine::AudioClip* backgroundMusic = nullptr;
  bool tutFinished = false;
  bool talkedToGirl = false;
  bool battledVexhal = false;
  bool talkedToGirl2 = false;
  // The starter's health and maximum after the battle.
  float health = 0;
  float mxhealth = 0;
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> centereturn;
  engine::Ref<engine::Object> centerspot;
  engine::Ref<FirstPersonController> fp;
  engine::Ref<MoveList> ml;
  engine::Ref<engine::AudioSource> a_;
  // The episode battle resolver.
  engine::Ref<MoveExecuter> E;
  Stat s;  // not used

  // Makes sure the species catalogue exists.
  void Awake() override;
  // The set-up, then the display tour.
  void Start() override;
  // Space toggles fast-forward.
  void Update() override;

  engine::Seq Tour();
  engine::Seq Girl();
  engine::Seq Vexhal();
  engine::Seq Win();
  engine::Seq GoCenter();
  engine::Seq CenterLeave();
  engine::Seq Heal();
  engine::Seq Quit();
  // Pauses or resumes the game.
  void Pause();
  // The tour's blocker, once the tour has ended.
  void Finish();
  // The letterbox bars in or out over 1 s.
  void FadeIn();
  void FadeOut();
  void TextClear();
  // The display bar: health over its maximum, full without a maximum.
  void SetHealthbar();
  // Tour tip i (1 to 7) in the system language.
  void TextTranslate(int i);

  static void Describe(engine::ClassDef<Three>& d);

 private:
  void say(const Localised& line);
  // Joystick reset and hidden, mover stopped, letterbox in.
  void closeControls();
  // Letterbox out, line cleared, joystick shown and reset, mover enabled.
  void openControls();
  // Turns the player toward a point's x and z at the director's height.
  void turnPlayerTo(const engine::Object& target);
  void resetCamera();
  engine::Object* joystickHolder() const;
  engine::Object* companion(const std::string& starter) const;
  engine::Seq moveTo(engine::Ref<engine::Object> spot);
};
