#include "battle/Baxal.h"

#include "battle/MoveList_Story.h"

void Baxal::Start() {
  // TODO
}

void Baxal::Grow(int lvl) {
  // TODO
}

void Baxal::CheckEnemyMoves() {
  // TODO
}

void Baxal::Describe(engine::ClassDef<Baxal>& d) {
  d.field("enemy", &Baxal::enemy);
  d.method("Grow", &Baxal::Grow);
}

ENGINE_REGISTER(Baxal)
