/*
 * Prepares Sirroden's moves for either side: the enemy flag makes Awake choose between the stored
 * player slots and a set based on the opponent's level.
 */
#include "battle/Sirroden.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", nullptr, nullptr, nullptr};
}  // namespace

void Sirroden::Awake() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Sirroden::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Ember"}, {13, 3, "Metal Claw"}}); }

// Takes the level from the EnemyQuorvet on the same object and targets the turn engine's enemy
// slots, not slots().
void Sirroden::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  const int level = EP->Level;
  setByLevel(level, "Scratch", 6, 17, {"Scratch", "Ember", "Metal Claw"}, enemySlots(turns));
}

void Sirroden::Describe(engine::ClassDef<Sirroden>& d) {
  d.field("enemy", &Sirroden::enemy);
  d.method("Grow", &Sirroden::Grow);
}

ENGINE_CLASS(Sirroden)
