#include "world/PositionReset.h"

void PositionReset::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void PositionReset::Describe(engine::ClassDef<PositionReset>& d) {
  d.field("ResetVector", &PositionReset::ResetVector)
      .field("option", &PositionReset::option);
}

ENGINE_REGISTER(PositionReset)
