#include "battle/Zazok.h"

#include "battle/MoveList_Story.h"

void Zazok::Awake() {
  // TODO
}

void Zazok::Grow(int lvl) {
  // TODO
}

void Zazok::CheckEnemyMoves() {
  // TODO
}

void Zazok::Describe(engine::ClassDef<Zazok>& d) {
  d.field("enemy", &Zazok::enemy);
  d.method("Grow", &Zazok::Grow);
}

ENGINE_REGISTER(Zazok)
