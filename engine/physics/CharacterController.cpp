/*
 * Reports the controller as a capsule and hands its movement to the world's physics module, which
 * writes back the flags and velocity.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Describe.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

void CharacterController::Describe(ClassDef<CharacterController>& d) {
  d.field("height", &CharacterController::height).field("radius", &CharacterController::radius);
}

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = 1;
  // Only the capsule stays unrotated; its center offset still turns with the object.
  s.upright = true;
  return s;
}

int CharacterController::move(const Vec3& motion) { return world().module<PhysicsModule>().moveController(*this, motion); }

ENGINE_CLASS(CharacterController)

}  // namespace engine
