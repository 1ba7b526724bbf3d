#pragma once
// The joystick walk alone, without animator flags.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class lolmovement : public engine::Component {
  ENGINE_COMPONENT(lolmovement)
 public:
  float Speed = 0.1f;
  engine::Ref<engine::Object> myTransform;

  // Takes its own transform.
  void Awake() override;
  // Joystick walk.
  void FixedUpdate() override;

  static void Describe(engine::ClassDef<lolmovement>& d);
};
