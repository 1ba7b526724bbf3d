#include "world/Fwd.h"

void Fwd::FixedUpdate() {
  // TODO
}

void Fwd::Describe(engine::ClassDef<Fwd>& d) {
  d.field("Z", &Fwd::Z)
      .field("speed", &Fwd::speed);
}

ENGINE_REGISTER(Fwd)
