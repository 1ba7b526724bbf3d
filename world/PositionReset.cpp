#include "world/PositionReset.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Arrival.h"
#include "world/Manager.h"

void PositionReset::OnTriggerEnter(engine::Collider& other) {
  if (!arrival::isPlayer(other)) return;
  if (option == Option::None) {
    other.object().setPosition(ResetVector);
    return;
  }
  engine::Ref<Manager> m = world().findComponent<Manager>();
  other.object().setPosition(m->CenterReturnSpot->position());
}

void PositionReset::Describe(engine::ClassDef<PositionReset>& d) {
  d.field("ResetVector", &PositionReset::ResetVector)
      .field("option", &PositionReset::option);
}

ENGINE_CLASS(PositionReset)
