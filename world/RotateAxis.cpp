#include "world/RotateAxis.h"

void RotateAxis::FixedUpdate() {
  // TODO
}

void RotateAxis::Describe(engine::ClassDef<RotateAxis>& d) {
  d.field("X", &RotateAxis::X)
      .field("speed", &RotateAxis::speed);
}

ENGINE_REGISTER(RotateAxis)
