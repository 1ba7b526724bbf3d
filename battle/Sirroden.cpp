#include "battle/Sirroden.h"

#include "battle/MoveList_Story.h"

void Sirroden::Awake() {
  // TODO
}

void Sirroden::Grow(int lvl) {
  // TODO
}

void Sirroden::CheckEnemyMoves() {
  // TODO
}

void Sirroden::Describe(engine::ClassDef<Sirroden>& d) {
  d.field("enemy", &Sirroden::enemy);
  d.method("Grow", &Sirroden::Grow);
}

ENGINE_REGISTER(Sirroden)
