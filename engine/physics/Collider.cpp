/*
 * Turns the fields of each collider kind into a ColliderShape and registers colliders with the
 * physics module as they awake. shape() only copies values; the module applies the object's scale,
 * and rebuilds its own shape when a later sync finds a difference.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Describe.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void Collider::Describe(ClassDef<Collider>& d) {
  d.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const { return object().getComponent<Rigidbody>(); }

// Running this again adds nothing: the module returns early for a collider it already holds.
void Collider::Awake() { world().module<PhysicsModule>().addCollider(*this); }

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  // Fields that a box does not use keep their defaults, and the module ignores them when comparing
  // shapes.
  s.size = size;
  return s;
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void CapsuleCollider::Describe(ClassDef<CapsuleCollider>& d) {
  d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
  d.field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  // Height 2 with radius 0.5 leaves a straight part of 1 at unit scale; a height under twice the
  // radius leaves none.
  s.height = height;
  s.direction = static_cast<int>(direction);
  return s;
}

ENGINE_CLASS(Collider)

void BoxCollider::Describe(ClassDef<BoxCollider>& d) {
  d.field("size", &BoxCollider::size);
}

ENGINE_CLASS(BoxCollider)

void SphereCollider::Describe(ClassDef<SphereCollider>& d) {
  d.field("radius", &SphereCollider::radius);
}

ENGINE_CLASS(SphereCollider)
ENGINE_CLASS(CapsuleCollider)

}  // namespace engine
