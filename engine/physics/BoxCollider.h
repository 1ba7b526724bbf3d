/*
 * A box collider whose size holds full edge lengths, halved when the shape is built.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_DERIVED_COMPONENT(BoxCollider, Collider)
 public:
  Vec3 size{1, 1, 1};
  ColliderShape shape() const override;
  static void Describe(ClassDef<BoxCollider>& d);
};

}  // namespace engine
