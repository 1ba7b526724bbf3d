/*
 * Collects the pushes and spins that game code asks of a body, without moving it here. Awake
 * registers the body with the world's PhysicsModule; the add calls then sum into separate
 * accumulators by kind. Relative variants rotate their vector by the object's rotation first, and
 * explosions end in addForce.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

void Rigidbody::Describe(ClassDef<Rigidbody>& d) {
  d.field("mass", &Rigidbody::mass).field("drag", &Rigidbody::drag).field("angularDrag", &Rigidbody::angularDrag);
  d.field("useGravity", &Rigidbody::useGravity).field("isKinematic", &Rigidbody::isKinematic);
  d.field("velocity", &Rigidbody::velocity_).field("angularVelocity", &Rigidbody::angularVelocity_);
  d.field("freezePositionX", &Rigidbody::freezePositionX)
      .field("freezePositionY", &Rigidbody::freezePositionY)
      .field("freezePositionZ", &Rigidbody::freezePositionZ);
  d.field("freezeRotationX", &Rigidbody::freezeRotationX)
      .field("freezeRotationY", &Rigidbody::freezeRotationY)
      .field("freezeRotationZ", &Rigidbody::freezeRotationZ);
}

void Rigidbody::Awake() { world().module<PhysicsModule>().addBody(*this); }

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  // Zero or negative mass counts as 1e-7, keeping the division finite. With mass 2, an
  // Acceleration of 3 adds 6 to force_, an Impulse of 3 adds 1.5 to velocityChange_.
  float m = mass > 1e-7f ? mass : 1e-7f;
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: force_ += f * m; break;
    case ForceMode::Impulse: velocityChange_ += f / m; break;
    case ForceMode::VelocityChange: velocityChange_ += f; break;
  }
}

void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) { addForce(object().rotation() * f, mode); }

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: torque_ += t; break;
    // Kept apart from angularChange_ because no inertia is applied here.
    case ForceMode::Impulse: angularImpulse_ += t; break;
    // Accelerations ignore the inertia.
    case ForceMode::Acceleration: angularChange_ += t * kPhysicsStep; break;
    case ForceMode::VelocityChange: angularChange_ += t; break;
  }
}

void Rigidbody::addRelativeTorque(const Vec3& t, ForceMode mode) { addTorque(object().rotation() * t, mode); }

void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vec3 at = object().position();
  float distance = glm::length(at - centre);
  float falloff = 1.0f;
  // Radius 10 at distance 4 gives 0.6; a radius of zero or less means full force at any distance.
  if (radius > 0) {
    if (distance >= radius) return;
    falloff = 1.0f - distance / radius;
  }
  // The lowered centre tilts only the direction; falloff keeps the real distance.
  Vec3 from = centre - Vec3(0, upwardsModifier, 0);
  Vec3 dir = at - from;
  float len = glm::length(dir);
  // Negated so that NaN also returns, as does a body at the shifted centre, which has no
  // direction.
  if (!(len > 1e-6f)) return;
  addForce(dir / len * (force * falloff), mode);
}

ENGINE_CLASS(Rigidbody)

}  // namespace engine
