#pragma once
// A simulated body over the solid colliders of its object. Velocity, forces
// and flags are kept here; the physics module applies them at each step and
// writes the integrated pose and velocity back.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  // Per world axis.
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

  Vec3 velocity() const { return velocity_; }
  void setVelocity(const Vec3& v) { velocity_ = v; }
  // Radians per second, world axes.
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vec3& w) { angularVelocity_ = w; }
  // Freezes or frees all three rotation axes.
  void setFreezeRotation(bool on) { freezeRotationX = freezeRotationY = freezeRotationZ = on; }
  bool freezeRotation() const { return freezeRotationX && freezeRotationY && freezeRotationZ; }
  void setFreezePosition(bool on) { freezePositionX = freezePositionY = freezePositionZ = on; }

  // A force acts over the next physics step (F/m × step); an impulse changes
  // the velocity by J/m at the next step. World axes.
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // In the object's own axes.
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `centre` lowered by `upwardsModifier`, scaled by
  // 1 − distance / radius (nothing at or beyond the radius; a radius of 0
  // reaches everywhere).
  void addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void Awake() override;
  static void Describe(ClassDef<Rigidbody>& d);

 private:
  friend class PhysicsModule;
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 force_{0, 0, 0};          // world, summed until the next step
  Vec3 torque_{0, 0, 0};
  Vec3 velocityChange_{0, 0, 0};
  Vec3 angularImpulse_{0, 0, 0}; // torque impulses, applied through the inertia
  Vec3 angularChange_{0, 0, 0};
};

}  // namespace engine
