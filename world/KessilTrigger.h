#pragma once
// Black scene fog while the player is inside.
#include "engine/core/Component.h"

class KessilTrigger : public engine::Component {
  ENGINE_COMPONENT(KessilTrigger)
 public:
  // Fog on, opaque black.
  void OnTriggerEnter(engine::Collider& other) override;
  // Fog off.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<KessilTrigger>& d);
};
