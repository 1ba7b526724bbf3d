#pragma once
// The scene switcher a chapter exit hands its next scene to. LoadingScreen
// (in the front end, above this folder) derives from it and is the only one;
// a scene cannot make one.
#include <string>

#include "engine/core/Component.h"

class SceneSwitcher : public engine::Component {
  ENGINE_COMPONENT(SceneSwitcher)
 public:
  // The scene to load; the caller sets it right after showing the object.
  std::string sceneName;

  static void Describe(engine::ClassDef<SceneSwitcher>& d);

 protected:
  SceneSwitcher() = default;
};
