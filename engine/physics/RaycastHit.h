/*
 * Holds one ray hit; until filled, collider is null and distance zero.
 */
#pragma once
#include "engine/core/Values.h"

namespace engine {

class Collider;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace engine
