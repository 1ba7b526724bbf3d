/*
 * Fills a creature's four move slots from the store, from species defaults or from level bands.
 * Loading, learning and replacing share one store key per slot, built from the component's display
 * name, so a stored move is found again while that name stays the same. The level-band path writes
 * through pointers and stores nothing, which lets it serve the enemy's slots as well.
 */
#include "battle/MoveSetBase.h"

#include <stdexcept>

#include "battle/MoveList_Story.h"
#include "creatures/Prefs.h"
#include "engine/World.h"

std::string MoveSetBase::slotKey(int n) const { return displayName() + "Move" + std::to_string(n); }

std::string& MoveSetBase::slotOf(SpeciesSlots& s, int n) {
  switch (n) {
    case 1:
      return s.Move1;
    case 2:
      return s.Move2;
    case 3:
      return s.Move3;
    case 4:
      return s.Move4;
    default:
      throw std::out_of_range("move slot " + std::to_string(n) + " is not 1 to 4");
  }
}

MoveSetBase::SlotTargets MoveSetBase::ownSlots(SpeciesSlots& s) {
  return {&s.Move1, &s.Move2, &s.Move3, &s.Move4};
}

MoveSetBase::SlotTargets MoveSetBase::enemySlots(MoveList_Story& ml) {
  return {&ml.EnemyMove1, &ml.EnemyMove2, &ml.EnemyMove3, &ml.EnemyMove4};
}

void MoveSetBase::setByLevel(int level, const char* lowMove, int from, int bound,
                             std::initializer_list<const char*> moves, const SlotTargets& targets) {
  // Tested first, so the low band wins where the two overlap: with `from` 4, level 4 still gives
  // `lowMove` alone.
  if (lowMove && level >= 2 && level <= 4) {
    *targets[0] = lowMove;
    for (size_t i = 1; i < targets.size(); ++i) targets[i]->clear();
  } else if (level >= from && level <= bound) {
    auto it = moves.begin();
    for (std::string* t : targets) *t = it != moves.end() ? *it++ : "";
  }
}

void MoveSetBase::loadPlayerSlots(SpeciesSlots& s, const SlotDefaults& defaults,
                                  const std::function<void()>& onSlot1Default) const {
  for (int n = 1; n <= 4; ++n) slotOf(s, n) = Prefs::GetString(slotKey(n));
  for (int n = 1; n <= 4; ++n) {
    const char* d = defaults[n - 1];
    // A stored empty text counts as no move and takes the default again.
    if (!d || !slotOf(s, n).empty()) continue;
    slotOf(s, n) = d;
    if (n == 1 && onSlot1Default) onSlot1Default();
  }
  for (int n = 1; n <= 4; ++n)
    if (defaults[n - 1]) storeSlot(s, n);
}

void MoveSetBase::learnAt(SpeciesSlots& s, int lvl, std::initializer_list<LearntMove> table) const {
  for (const LearntMove& m : table) {
    // The loop goes on after a match, so two entries for one level both apply.
    if (m.level != lvl) continue;
    if (m.slot == 0) {
      s.ExtraMove = m.move;
    } else {
      slotOf(s, m.slot) = m.move;
      storeSlot(s, m.slot);
    }
  }
}

void MoveSetBase::replaceSlot(SpeciesSlots& s, int slot, const std::string& move) const {
  // Checked here because slotOf throws for a slot outside 1 to 4.
  if (slot < 1 || slot > 4) return;
  slotOf(s, slot) = move;
  storeSlot(s, slot);
}

void MoveSetBase::storeSlot(SpeciesSlots& s, int n) const { Prefs::SetString(slotKey(n), slotOf(s, n)); }

MoveList_Story& MoveSetBase::turnEngine(engine::Ref<MoveList_Story>& ml) const {
  // The result stays in the caller's reference, so later calls skip the search while it is set.
  if (!ml) ml = world().findComponent<MoveList_Story>();
  return *ml;
}
