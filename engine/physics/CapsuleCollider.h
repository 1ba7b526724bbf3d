/*
 * A capsule collider with a choice of long axis.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Cast straight to ColliderShape::direction, so the values must stay 0, 1, 2 for x, y, z.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
  ENGINE_DERIVED_COMPONENT(CapsuleCollider, Collider)
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end
  CapsuleDirection direction = CapsuleDirection::Y;
  ColliderShape shape() const override;
  static void Describe(ClassDef<CapsuleCollider>& d);
};

}  // namespace engine

ENGINE_ENUM(engine::CapsuleDirection, {{"X", 0}, {"Y", 1}, {"Z", 2}})
