#include "battle/Drozembom.h"

#include "battle/MoveList_Story.h"

void Drozembom::Awake() {
  // TODO
}

void Drozembom::Grow(int lvl) {
  // TODO
}

void Drozembom::CheckEnemyMoves() {
  // TODO
}

void Drozembom::ReplaceMove(int slot, const std::string& move) {
  // TODO
}

void Drozembom::Describe(engine::ClassDef<Drozembom>& d) {
  d.field("enemy", &Drozembom::enemy);
  d.method("Grow", &Drozembom::Grow);
}

ENGINE_REGISTER(Drozembom)
