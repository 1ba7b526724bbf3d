#pragma once
// An upright capsule moved by code: move() sweeps it and slides along the
// solid colliders it meets. It is a solid collider for everything else.
#include "engine/physics/Collider.h"

namespace engine {

// Which sides touched something during the last move (bit flags).
enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
  ENGINE_DERIVED_COMPONENT(CharacterController, Collider)
 public:
  float height = 2.0f;
  float radius = 0.5f;

  // Moves by `motion` (world units), stopping at and sliding along solid
  // colliders; returns the sides touched. Does nothing while not taking part.
  int move(const Vec3& motion);
  // Touched something below during the last move.
  bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  // The displacement of the last move divided by the frame time.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;
  static void Describe(ClassDef<CharacterController>& d);

 private:
  friend class PhysicsModule;
  int flags_ = CollidedNone;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace engine
