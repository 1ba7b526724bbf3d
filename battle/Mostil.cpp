#include "battle/Mostil.h"

#include "battle/MoveList_Story.h"

void Mostil::Start() {
  // TODO
}

void Mostil::Grow(int lvl) {
  // TODO
}

void Mostil::CheckEnemyMoves() {
  // TODO
}

void Mostil::Describe(engine::ClassDef<Mostil>& d) {
  d.field("enemy", &Mostil::enemy);
  d.method("Grow", &Mostil::Grow);
}

ENGINE_REGISTER(Mostil)
