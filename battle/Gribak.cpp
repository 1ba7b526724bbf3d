#include "battle/Gribak.h"

#include "battle/MoveList_Story.h"

void Gribak::Awake() {
  // TODO
}

void Gribak::CheckEnemyMoves() {
  // TODO
}

void Gribak::Describe(engine::ClassDef<Gribak>& d) {
  d.field("enemy", &Gribak::enemy);
}

ENGINE_REGISTER(Gribak)
