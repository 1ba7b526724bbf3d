#include "world/TurnAround.h"

void TurnAround::OnEnable() {
  // TODO
}

void TurnAround::Turn() {
  // TODO
}

engine::Seq TurnAround::Cycle() {
  co_return;  // TODO
}

engine::Seq TurnAround::TurnToward(float heading) {
  co_return;  // TODO
}

void TurnAround::Describe(engine::ClassDef<TurnAround>& d) {
  d.method("Turn", &TurnAround::Turn);
}

ENGINE_REGISTER(TurnAround)
