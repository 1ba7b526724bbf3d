#include "world/TownMusic.h"

void TownMusic::Start() {
  // TODO
}

void TownMusic::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq TownMusic::I() {
  co_return;  // TODO
}

engine::Seq TownMusic::fadeIn() {
  co_return;  // TODO
}

engine::Seq TownMusic::fadeOut() {
  co_return;  // TODO
}

void TownMusic::Describe(engine::ClassDef<TownMusic>& d) {
  d.field("Place", &TownMusic::Place);
}

ENGINE_REGISTER(TownMusic)
