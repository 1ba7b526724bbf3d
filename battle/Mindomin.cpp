#include "battle/Mindomin.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", "Ember", "Metal Claw", nullptr};
}  // namespace

void Mindomin::Awake() {
  loadPlayerSlots(slots(), kDefaults);
  if (enemy) CheckEnemyMoves();
}

void Mindomin::Grow(int lvl) { learnAt(slots(), lvl, {{34, 4, "Flamethrower"}}); }

void Mindomin::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  const int level = EP->Level;
  setByLevel(level, nullptr, 16, 33, {"Scratch", "Ember", "Metal Claw"}, ownSlots(slots()));
  turns.EnemyMoveChecker();
}

void Mindomin::Describe(engine::ClassDef<Mindomin>& d) {
  d.field("enemy", &Mindomin::enemy);
  d.method("Grow", &Mindomin::Grow);
}

ENGINE_CLASS(Mindomin)
