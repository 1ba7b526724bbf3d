/*
 * Fills the move slots of a Baxal: Start sends an enemy to CheckEnemyMoves, which sets the turn
 * engine's enemy slots from its level, and otherwise loads the player's slots.
 */
#include "battle/Baxal.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Baxal::Start() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Baxal::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Water Gun"}, {22, 3, "Rapid Spin"}}); }

void Baxal::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  const int level = EP->Level;
  setByLevel(level, "Tackle", 6, 21, {"Tackle", "Water Gun", "Water Pulse"}, enemySlots(turns));
  // The checker runs last, once the enemy slots have been set.
  turns.EnemyMoveChecker();
}

void Baxal::Describe(engine::ClassDef<Baxal>& d) {
  d.field("enemy", &Baxal::enemy);
  d.method("Grow", &Baxal::Grow);
}

ENGINE_CLASS(Baxal)
