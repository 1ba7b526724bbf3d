/*
 * Start pushes the object's own rigidbody once, with the blast centred on the object's position;
 * without a rigidbody nothing happens.
 */
#include "world/ExplodeForce.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

void ExplodeForce::Start() {
  if (auto* body = getComponent<engine::Rigidbody>())
    body->addExplosionForce(power, object().position(), radius, 3.0f, engine::ForceMode::Force);
}

void ExplodeForce::Describe(engine::ClassDef<ExplodeForce>& d) {
  d.field("radius", &ExplodeForce::radius)
      .field("power", &ExplodeForce::power);
}

ENGINE_CLASS(ExplodeForce)
