/*
 * Start launches a coroutine that waits secs, then shows the objects listed in GOs.
 */
#include "world/WaitTurnOn.h"

#include "engine/core/Describe.h"

void WaitTurnOn::Start() {
  start(TurnOnLater());
}

engine::Seq WaitTurnOn::TurnOnLater() {
  co_await engine::wait(secs);
  // References that are not set are skipped.
  for (auto& o : GOs)
    if (o.isSet()) o->show();
}

void WaitTurnOn::Describe(engine::ClassDef<WaitTurnOn>& d) {
  d.field("secs", &WaitTurnOn::secs)
      .field("GOs", &WaitTurnOn::GOs);
}

ENGINE_CLASS(WaitTurnOn)
