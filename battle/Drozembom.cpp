/*
 * Fills the species' slots in one of two ways, chosen at creation by the enemy flag: the stored
 * player moves, or four fixed names that the turn engine then checks.
 */
#include "battle/Drozembom.h"

#include <iterator>

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Bubble", "Water Gun", "Rapid Spin"};
const char* const kEnemyMoves[] = {"Skull Bash", "Bubble", "Hydro Pump", "Water Gun"};
}  // namespace

void Drozembom::Awake() {
  if (enemy)
    CheckEnemyMoves();
  else
    loadPlayerSlots(slots(), kDefaults);
}

// The defaults leave no slot free, so the rows name slot 0: the move waits in ExtraMove until
// ReplaceMove gives it a slot.
void Drozembom::Grow(int lvl) { learnAt(slots(), lvl, {{45, 0, "Skull Bash"}, {53, 0, "Hydro Pump"}}); }

void Drozembom::CheckEnemyMoves() {
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine(ml);
  const SlotTargets own = ownSlots(slots());
  auto it = std::begin(kEnemyMoves);
  // The iterator is not checked, so kEnemyMoves needs a name for each slot in own.
  for (std::string* slot : own) *slot = *it++;
  turns.EnemyMoveChecker();
}

void Drozembom::ReplaceMove(int slot, const std::string& move) { replaceSlot(slots(), slot, move); }

void Drozembom::Describe(engine::ClassDef<Drozembom>& d) {
  d.field("enemy", &Drozembom::enemy);
  d.method("Grow", &Drozembom::Grow);
}

ENGINE_CLASS(Drozembom)
