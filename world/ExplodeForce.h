#pragma once
// A one-time explosion push on its own body.
#include "engine/core/Component.h"

class ExplodeForce : public engine::Component {
  ENGINE_COMPONENT(ExplodeForce)
 public:
  float radius = 5;
  float power = 10;

  // Applies the explosion force.
  void Start() override;

  static void Describe(engine::ClassDef<ExplodeForce>& d);
};
