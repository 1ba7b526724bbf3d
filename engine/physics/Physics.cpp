/*
 * Forwards each call to the physics module of the given world, so gravity and ignored pairs belong
 * to that world alone.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

bool Physics::raycast(World& world, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
  // The hit is written only when the ray finds something; on false it keeps its old contents.
  return world.module<PhysicsModule>().raycast(origin, direction, maxDistance, &hit);
}

bool Physics::raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance) {
  return world.module<PhysicsModule>().raycast(origin, direction, maxDistance, nullptr);
}

void Physics::ignoreCollision(World& world, Collider* a, Collider* b, bool ignore) {
  // Unset colliders throw here, while isIgnored just answers false for them.
  if (!a || !b) throw UnsetReference("ignoreCollision with an unset collider");
  world.module<PhysicsModule>().ignore(*a, *b, ignore);
}

bool Physics::isIgnored(World& world, const Collider* a, const Collider* b) {
  return a && b && world.module<PhysicsModule>().ignored(*a, *b);
}

Vec3 Physics::gravity(World& world) { return world.module<PhysicsModule>().gravity(); }

void Physics::setGravity(World& world, const Vec3& g) { world.module<PhysicsModule>().setGravity(g); }

// Syncs even when nothing looks stale, unlike raycast, which cannot notice a transform written
// after this frame's last sync.
void Physics::syncTransforms(World& world) { world.module<PhysicsModule>().sync(); }

}  // namespace engine
