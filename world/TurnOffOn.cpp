#include "world/TurnOffOn.h"

void TurnOffOn::Start() {
  // TODO
}

engine::Seq TurnOffOn::Swap() {
  co_return;  // TODO
}

void TurnOffOn::Describe(engine::ClassDef<TurnOffOn>& d) {
  d.field("seconds", &TurnOffOn::seconds)
      .field("TurnOn", &TurnOffOn::TurnOn)
      .field("TurnOff", &TurnOffOn::TurnOff);
}

ENGINE_REGISTER(TurnOffOn)
