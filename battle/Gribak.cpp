/*
 * Gives a Gribak its moves as soon as it is created, from the store or by enemy level.
 */
#include "battle/Gribak.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Rock Throw", nullptr, nullptr};
}  // namespace

void Gribak::Awake() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Gribak::CheckEnemyMoves() {
  MoveList_Story& turns = turnEngine(ml);
  // Awake reads this at once, so the turn engine's EnemyLevel must be set before the model is
  // created.
  const int level = turns.EnemyLevel;
  setByLevel(level, "Tackle", 6, 17, {"Tackle", "Rock Throw"}, enemySlots(turns));
}

void Gribak::Describe(engine::ClassDef<Gribak>& d) { d.field("enemy", &Gribak::enemy); }

ENGINE_CLASS(Gribak)
