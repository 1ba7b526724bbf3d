#pragma once
// Shows one object and hides another after a delay.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TurnOffOn : public engine::Component {
  ENGINE_COMPONENT(TurnOffOn)
 public:
  float seconds = 0;
  engine::Ref<engine::Object> TurnOn;
  engine::Ref<engine::Object> TurnOff;

  // Starts the delayed swap.
  void Start() override;
  // Waits, then shows TurnOn and hides TurnOff.
  engine::Seq Swap();

  static void Describe(engine::ClassDef<TurnOffOn>& d);
};
