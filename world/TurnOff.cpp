/*
 * Starts a timer whenever the object is enabled and hides the object when the set number of
 * seconds has passed.
 */
#include "world/TurnOff.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

void TurnOff::OnEnable() {
  start(HideLater());
}

engine::Seq TurnOff::HideLater() {
  co_await engine::wait(seconds);
  object().hide();
}

void TurnOff::Describe(engine::ClassDef<TurnOff>& d) {
  d.field("seconds", &TurnOff::seconds)
      .field("CurrentScene", &TurnOff::CurrentScene);
}

ENGINE_CLASS(TurnOff)
