#pragma once
// Shows a group of objects after a delay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class WaitTurnOn : public engine::Component {
  ENGINE_COMPONENT(WaitTurnOn)
 public:
  float secs = 0;
  std::vector<engine::Ref<engine::Object>> GOs;

  // Starts the delayed showing.
  void Start() override;
  // Waits, then shows every object.
  engine::Seq TurnOnLater();

  static void Describe(engine::ClassDef<WaitTurnOn>& d);
};
