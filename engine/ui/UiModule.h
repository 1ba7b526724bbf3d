#pragma once
// Carries every graphic's cross-fades in step 7, before animators and audio,
// shown or not.
#include "engine/core/World.h"

namespace engine {

class UiModule : public WorldModule {
 public:
  explicit UiModule(World&) {}
  void onLateFrame(World& w, float dt) override;
};

}  // namespace engine
