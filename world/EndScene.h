#pragma once
// A chapter exit: stores the chapter entered and hands its scene name to
// the loading screen. Off for the first 3 seconds of the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

class UIHolder;

class EndScene : public engine::Component {
  ENGINE_COMPONENT(EndScene)
 public:
  engine::Ref<UIHolder> ui;
  // Chapter to enter, 1 to 4.
  int LevelToLoad = 0;
  // Object carrying the loading screen.
  engine::Ref<engine::Object> LoadGO;
  engine::Ref<engine::BoxCollider> bxc;

  // "Outside", "Outside2", "Outside3", "Outside4" for chapters 1 to 4; "" otherwise.
  static std::string SceneFor(int level);

  // Finds the UIHolder; switches its own box off for 3 seconds.
  void Awake() override;
  // Fades, stops encounters and starts the exit.
  void OnTriggerEnter(engine::Collider& other) override;
  // Switches the box back on after 3 seconds.
  engine::Seq EnableLater();
  // Stores "Scene" and starts the loading screen on the chapter's scene.
  engine::Seq Exit();

  static void Describe(engine::ClassDef<EndScene>& d);
};
