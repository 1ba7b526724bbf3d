#include "world/WaitTurnOn.h"

void WaitTurnOn::Start() {
  // TODO
}

engine::Seq WaitTurnOn::TurnOnLater() {
  co_return;  // TODO
}

void WaitTurnOn::Describe(engine::ClassDef<WaitTurnOn>& d) {
  d.field("secs", &WaitTurnOn::secs)
      .field("GOs", &WaitTurnOn::GOs);
}

ENGINE_REGISTER(WaitTurnOn)
