/*
 * Gives a Fadik its moves, either from the player's stored slots or, on an enemy model, by level
 * into the turn engine's enemy slots.
 */
#include "battle/Fadik.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"
#include "engine/Values.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Fadik::Start() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Fadik::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Ember"}, {13, 3, "Metal Claw"}}); }

void Fadik::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  // The level comes from the turn engine, not from the record, so EnemyLevel must be set before
  // Start runs; EP only serves the log line.
  const int level = turns.EnemyLevel;
  setByLevel(level, "Tackle", 6, 20, {"Tackle", "Water Gun"}, enemySlots(turns));
  if ((level < 6 || level > 20) && EP)
    world().log().info("wasnt right agfe, : " + engine::formatInt(EP->Level));
}

void Fadik::Describe(engine::ClassDef<Fadik>& d) {
  d.field("enemy", &Fadik::enemy);
  d.method("Grow", &Fadik::Grow);
}

ENGINE_CLASS(Fadik)
