#pragma once
// Turns its parent a little on each collision.
#include "engine/core/Component.h"

class Detecter : public engine::Component {
  ENGINE_COMPONENT(Detecter)
 public:
  // Turns the parent and logs "collide".
  void OnCollisionEnter(engine::Collision& collision) override;

  static void Describe(engine::ClassDef<Detecter>& d);
};
