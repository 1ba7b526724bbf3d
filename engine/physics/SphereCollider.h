/*
 * A sphere collider set by one radius, half a unit by default, that builds its own shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_DERIVED_COMPONENT(SphereCollider, Collider)
 public:
  float radius = 0.5f;
  ColliderShape shape() const override;
  static void Describe(ClassDef<SphereCollider>& d);
};

}  // namespace engine
