#pragma once
// Game-facing physics queries and settings of a world.
#include <limits>

#include "engine/core/Values.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class World;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Nearest hit on a solid collider taking part, along `direction` up to
  // `maxDistance`; triggers and colliders containing the origin are skipped.
  static bool raycast(World& world, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity);
  static bool raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity);
  // No contacts of either kind between the two colliders while both exist.
  static void ignoreCollision(World& world, Collider* a, Collider* b, bool ignore = true);
  static bool isIgnored(World& world, const Collider* a, const Collider* b);
  static Vec3 gravity(World& world);
  static void setGravity(World& world, const Vec3& g);
  // Queries see transforms as of the last physics step or the first query of
  // the frame; this brings later writes by code in at once.
  static void syncTransforms(World& world);
};

}  // namespace engine
