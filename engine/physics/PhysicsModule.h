#pragma once
// The world's physics over Bullet. At each physics step (frame step 4, after
// the components' FixedUpdate): code-written transforms and changes of
// colliders are pushed into Bullet, bodies are integrated over 0.02 s and their
// poses read back, then contacts are detected and delivered: trigger enter,
// stay (from the step after enter) and leave, collision begin and end.
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

class PhysicsModule : public WorldModule {
 public:
  explicit PhysicsModule(World& world);
  ~PhysicsModule() override;

  void onPhysicsStep(World&) override;
  void onSceneUnload(World&) override;
  void onObjectRemoved(Object& object) override;

  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit);
  void ignore(Collider& a, Collider& b, bool ignore = true);
  bool ignored(const Collider& a, const Collider& b) const;
  Vec3 gravity() const;
  void setGravity(const Vec3& g);
  // Physics steps run in this world so far.
  int64_t steps() const;
  // Pairs currently in contact (triggers and collisions).
  int contactCount() const;

  // For the components.
  void addCollider(Collider& c);
  void addBody(Rigidbody& b);
  int moveController(CharacterController& cc, const Vec3& motion);
  // Brings Bullet up to date with the objects: what takes part, shapes,
  // transforms written by code.
  void sync();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
