#pragma once
// What a collision handler receives: the other side of the contact.
#include "engine/core/Values.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Object* gameObject = nullptr;    // its object
  Rigidbody* rigidbody = nullptr;  // its body, if any
  Vec3 point{0, 0, 0};             // deepest contact point (none for an end)
  Vec3 normal{0, 0, 0};            // from the other collider towards this one
  Vec3 relativeVelocity{0, 0, 0};  // this side's velocity minus the other's
};

}  // namespace engine
