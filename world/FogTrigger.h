#pragma once
// Scene fog with its own colour and density while the player is inside.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

class FogTrigger : public engine::Component {
  ENGINE_COMPONENT(FogTrigger)
 public:
  engine::Color fogColor;
  float density = 0;

  // Fog on with this colour and density.
  void OnTriggerEnter(engine::Collider& other) override;
  // Fog off.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<FogTrigger>& d);
};
