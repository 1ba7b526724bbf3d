#include "battle/Fadik.h"

#include "battle/MoveList_Story.h"

void Fadik::Start() {
  // TODO
}

void Fadik::Grow(int lvl) {
  // TODO
}

void Fadik::CheckEnemyMoves() {
  // TODO
}

void Fadik::Describe(engine::ClassDef<Fadik>& d) {
  d.field("enemy", &Fadik::enemy);
  d.method("Grow", &Fadik::Grow);
}

ENGINE_REGISTER(Fadik)
