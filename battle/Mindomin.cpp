#include "battle/Mindomin.h"

#include "battle/MoveList_Story.h"

void Mindomin::Awake() {
  // TODO
}

void Mindomin::Grow(int lvl) {
  // TODO
}

void Mindomin::CheckEnemyMoves() {
  // TODO
}

void Mindomin::Describe(engine::ClassDef<Mindomin>& d) {
  d.field("enemy", &Mindomin::enemy);
  d.method("Grow", &Mindomin::Grow);
}

ENGINE_REGISTER(Mindomin)
