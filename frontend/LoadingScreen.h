#pragma once
// Switches scenes behind a fade: blacks out, removes its listed objects,
// switches to its own camera and loads the scene in the background while it
// shows the progress.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "world/SceneSwitcher.h"

class LoadingScreen : public SceneSwitcher {
  ENGINE_DERIVED_COMPONENT(LoadingScreen, SceneSwitcher)
 public:
  // Progress label.
  engine::Ref<engine::Text> txt;
  // Circular progress bar.
  engine::Ref<engine::Image> circleBar;
  // Progress in whole percent.
  float loadProgress = 0;
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  // Destroyed before the load.
  std::vector<engine::Ref<engine::Object>> destroyables;
  // Its own camera.
  engine::Ref<engine::Object> cam;
  // Holds the label and the bar.
  engine::Ref<engine::Object> LoadPanel;
  // The stored "Language"; not used.
  int l = 0;

  // Hides the panel and the camera.
  void Awake() override;
  // Starts the fade and reads the language.
  void Start() override;
  // Fade out, clean up, fade in and start the load.
  engine::Seq X();
  // Loads sceneName in the background, showing its progress.
  engine::Seq Load();

  static void Describe(engine::ClassDef<LoadingScreen>& d);
};
