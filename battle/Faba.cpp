/*
 * Gives a Faba its moves: an enemy model fills the turn engine's enemy slots by level, while a
 * player's creature loads its stored slots and learns Acid into slot 2 at level 20.
 */
#include "battle/Faba.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Faba::Start() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

void Faba::Grow(int lvl) { learnAt(slots(), lvl, {{20, 2, "Acid"}}); }

void Faba::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  // Read without a test, so an enemy model must carry its EnemyQuorvet on this same object.
  const int level = EP->Level;
  setByLevel(level, "Tackle", 6, 21, {"Tackle", "Acid"}, enemySlots(turns));
  turns.EnemyMoveChecker();
}

void Faba::Describe(engine::ClassDef<Faba>& d) {
  d.field("enemy", &Faba::enemy);
  d.method("Grow", &Faba::Grow);
}

ENGINE_CLASS(Faba)
