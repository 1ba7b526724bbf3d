#include "battle/Faba.h"

#include "battle/MoveList_Story.h"

void Faba::Start() {
  // TODO
}

void Faba::Grow(int lvl) {
  // TODO
}

void Faba::CheckEnemyMoves() {
  // TODO
}

void Faba::Describe(engine::ClassDef<Faba>& d) {
  d.field("enemy", &Faba::enemy);
  d.method("Grow", &Faba::Grow);
}

ENGINE_REGISTER(Faba)
