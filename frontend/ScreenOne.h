#pragma once
// Walks a figure across the menu on a fixed schedule.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"

class ScreenOne : public engine::Component {
  ENGINE_COMPONENT(ScreenOne)
 public:
  // The walking figure.
  engine::Ref<engine::Object> guyAnim;
  // The figure's start position.
  engine::Vec3 oP{0, 0, 0};

  // Records the start position.
  void Awake() override;
  // Starts the schedule.
  void OnEnable() override;
  // Walks the shown figure forward at 5 units per second.
  void Update() override;
  // Shows and hides the figure at fixed times.
  engine::Seq Schedule();

  static void Describe(engine::ClassDef<ScreenOne>& d);
};
