#pragma once
// Base of the colliders: a shape placed on its object, solid or a trigger.
// A collider takes part in physics while it is enabled on an object shown in
// the hierarchy and not being destroyed; its fields are read at every physics
// step, so they may be changed at run time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

class Rigidbody;

// A collider's geometry in its object's own axes, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};      // box
  float radius = 0.5f;     // sphere, capsule
  float height = 2.0f;     // capsule, ends included
  int direction = 1;       // capsule axis: 0 x, 1 y, 2 z
  bool upright = false;    // keeps world axes whatever the object's rotation
};

class Collider : public Component {
  ENGINE_COMPONENT(Collider)
 public:
  bool isTrigger = false;
  Vec3 center{0, 0, 0};

  virtual ColliderShape shape() const = 0;
  // The body on the same object, if any.
  Rigidbody* attachedRigidbody() const;
  void Awake() override;

  static void Describe(ClassDef<Collider>& d);

 private:
  friend class PhysicsModule;
  uint64_t serial_ = 0;  // per world, given at first registration
};

}  // namespace engine
