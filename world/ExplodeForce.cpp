#include "world/ExplodeForce.h"

void ExplodeForce::Start() {
  // TODO
}

void ExplodeForce::Describe(engine::ClassDef<ExplodeForce>& d) {
  d.field("radius", &ExplodeForce::radius)
      .field("power", &ExplodeForce::power);
}

ENGINE_REGISTER(ExplodeForce)
