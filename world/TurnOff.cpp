#include "world/TurnOff.h"

#include "engine/Describe.h"
#include "engine/Object.h"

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
