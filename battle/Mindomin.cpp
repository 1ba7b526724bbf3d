/*
 * Gives a Mindomin its moves: the stored slots are loaded for either side, then an enemy model
 * overwrites its own slots by level and has the turn engine refill.
 */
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
  // Slots 1 to 3 only: slot 4 keeps what the player-side load gave it.
  if (level >= 16 && level <= 33) {
    SpeciesSlots& own = slots();
    own.Move1 = "Scratch";
    own.Move2 = "Ember";
    own.Move3 = "Metal Claw";
  }
  // Must follow the writes above, which go to this component's slots and not to the turn engine's.
  turns.EnemyMoveChecker();
}

void Mindomin::Describe(engine::ClassDef<Mindomin>& d) {
  d.field("enemy", &Mindomin::enemy);
  d.method("Grow", &Mindomin::Grow);
}

ENGINE_CLASS(Mindomin)
