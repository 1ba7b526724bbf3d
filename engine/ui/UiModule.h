#pragma once
// Carries every graphic's cross-fades in the late step, shown or not; its
// place among the late hooks is in FramePhases.cpp.
#include "engine/core/World.h"

namespace engine {

class UiModule : public WorldModule {
 public:
  explicit UiModule(World&) {}
  void onLateFrame(World& w, float dt) override;
};

}  // namespace engine
