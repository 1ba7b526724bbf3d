/*
 * Sets up Zazok's moves by side: an enemy takes them by the turn engine's level, otherwise the
 * player slots are loaded with Tackle as default.
 */
#include "battle/Zazok.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Zazok::Awake() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Zazok::Grow(int lvl) { learnAt(slots(), lvl, {{9, 2, "Gust"}, {13, 3, "Attack"}}); }

void Zazok::CheckEnemyMoves() {
  MoveList_Story& turns = turnEngine(ml);
  const int level = turns.EnemyLevel;
  setByLevel(level, "Tackle", 6, 17, {"Tackle", "Gust"}, enemySlots(turns));
  // Called last, once the enemy slots have been set for the level.
  turns.EnemyMoveChecker();
}

void Zazok::Describe(engine::ClassDef<Zazok>& d) {
  d.field("enemy", &Zazok::enemy);
  d.method("Grow", &Zazok::Grow);
}

ENGINE_CLASS(Zazok)
