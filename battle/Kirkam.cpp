/*
 * Gives a Kirkam its moves: stored slots and learning for the player's creature, a choice by level
 * for an enemy model.
 */
#include "battle/Kirkam.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Kirkam::Start() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Kirkam::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Water Gun"}, {13, 3, "Rapid Spin"}}); }

void Kirkam::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  // The enemy's own record gives the level, so it must sit on this object.
  const int level = EP->Level;
  setByLevel(level, "Tackle", 6, 20, {"Tackle", "Water Gun"}, enemySlots(turns));
  // Comes last, so the turn engine refills its enemy slots after the choice by level.
  turns.EnemyMoveChecker();
}

void Kirkam::Describe(engine::ClassDef<Kirkam>& d) {
  d.field("enemy", &Kirkam::enemy);
  d.method("Grow", &Kirkam::Grow);
}

ENGINE_CLASS(Kirkam)
