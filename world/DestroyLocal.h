#pragma once
// Removes its object after a delay.
#include "engine/core/Component.h"

class DestroyLocal : public engine::Component {
  ENGINE_COMPONENT(DestroyLocal)
 public:
  float seconds = 0;

  // Starts the delayed removal.
  void Start() override;
  // Waits, then removes its object.
  engine::Seq Remove();

  static void Describe(engine::ClassDef<DestroyLocal>& d);
};
