#include "world/TurnOff.h"

void TurnOff::OnEnable() {
  // TODO
}

engine::Seq TurnOff::HideLater() {
  co_return;  // TODO
}

void TurnOff::Describe(engine::ClassDef<TurnOff>& d) {
  d.field("seconds", &TurnOff::seconds)
      .field("CurrentScene", &TurnOff::CurrentScene);
}

ENGINE_REGISTER(TurnOff)
