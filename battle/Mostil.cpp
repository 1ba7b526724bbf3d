/*
 * Gives a Mostil its moves: stored slots for the player's creature, with learning at levels 12 and
 * 15, or a choice by level for an enemy model.
 */
#include "battle/Mostil.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Mostil::Start() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Mostil::Grow(int lvl) { learnAt(slots(), lvl, {{12, 2, "Attack"}, {15, 3, "Poison Sting"}}); }

void Mostil::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  // The record on this object gives the level and must be present.
  const int level = EP->Level;
  setByLevel(level, "Tackle", 6, 21, {"Tackle", "Attack", "Poison Sting"}, enemySlots(turns));
  // Refills the turn engine's enemy slots once the choice is made.
  turns.EnemyMoveChecker();
}

void Mostil::Describe(engine::ClassDef<Mostil>& d) {
  d.field("enemy", &Mostil::enemy);
  d.method("Grow", &Mostil::Grow);
}

ENGINE_CLASS(Mostil)
