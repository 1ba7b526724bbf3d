/*
 * Swaps two objects once, a set time after Start.
 */
#include "world/TurnOffOn.h"

#include "engine/core/Describe.h"

void TurnOffOn::Start() {
  start(Swap());
}

engine::Seq TurnOffOn::Swap() {
  co_await engine::wait(seconds);
  // Either reference may be left unset; the swap then handles just the other object.
  if (TurnOn.isSet()) TurnOn->show();
  if (TurnOff.isSet()) TurnOff->hide();
}

void TurnOffOn::Describe(engine::ClassDef<TurnOffOn>& d) {
  d.field("seconds", &TurnOffOn::seconds)
      .field("TurnOn", &TurnOffOn::TurnOn)
      .field("TurnOff", &TurnOffOn::TurnOff);
}

ENGINE_CLASS(TurnOffOn)
