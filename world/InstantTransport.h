#pragma once
// Moves the player at once to a fixed point.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

class InstantTransport : public engine::Component {
  ENGINE_COMPONENT(InstantTransport)
 public:
  engine::Vec3 spot{0, 0, 0};

  // Moves the entering player to spot.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::ClassDef<InstantTransport>& d);
};
