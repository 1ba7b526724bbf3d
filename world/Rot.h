#pragma once
// Spins about its own up axis at 100 degrees a second.
#include "engine/core/Component.h"

class Rot : public engine::Component {
  ENGINE_COMPONENT(Rot)
 public:
  // Spins.
  void FixedUpdate() override;

  static void Describe(engine::ClassDef<Rot>& d);
};
