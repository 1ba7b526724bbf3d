#pragma once
// A smoothed frame-time readout.
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class FPS : public engine::Component {
  ENGINE_COMPONENT(FPS)
 public:
  float deltaTime = 0;
  engine::Ref<engine::Text> t;

  // Smooths the frame time and writes it.
  void Update() override;

  static void Describe(engine::ClassDef<FPS>& d);
};
