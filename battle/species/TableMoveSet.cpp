/*
 * Carries out what a species row says, with one C++ class serving all species. Awake or Start,
 * whichever the row names, runs setUp, which loads the stored moves, applies the enemy rule, or
 * does both. The slots are not members: they are kept per world, species and side, so models of
 * the same species on the same side share them. Grow and ReplaceMove change those shared slots and
 * store the changed one under its key.
 */
#include "battle/species/TableMoveSet.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "battle/MoveList_Story.h"
#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"

namespace {

// Slots count from 1, while the table's arrays count from 0, hence the n - 1 where both meet.
std::string& slotOf(MoveSlots& s, int n) {
  switch (n) {
    case 1: return s.Move1;
    case 2: return s.Move2;
    case 3: return s.Move3;
    case 4: return s.Move4;
    default: throw std::out_of_range("move slot " + std::to_string(n) + " is not 1 to 4");
  }
}

// Every species' slots in one world, by side.
struct WorldSlots {
  std::unordered_map<std::string_view, MoveSlots> player;
  std::unordered_map<std::string_view, MoveSlots> enemy;
};

// An unknown name throws here, before it could create an empty set of slots under a mistyped key.
const species::MoveSetRow& rowOf(std::string_view name) {
  const species::MoveSetRow* row = species::moveSet(name);
  if (!row) throw std::invalid_argument("no species move set is named \"" + std::string(name) + "\"");
  return *row;
}

}  // namespace

TableMoveSet::TableMoveSet(const engine::ClassInfo& variant, const species::MoveSetRow& row)
    : engineVariant_(variant), row_(row) {}

MoveSlots& TableMoveSet::slotsOf(engine::World& world, std::string_view species, bool enemySide) {
  WorldSlots& all = world.classState<WorldSlots>();
  // The map key is the row's own name and not the argument: the keys are views, and the table's
  // text outlives them. The first access creates four empty slots.
  return (enemySide ? all.enemy : all.player)[rowOf(species).species];
}

MoveSlots& TableMoveSet::slots() const { return slotsOf(world(), row_.species, enemySide()); }

// A stat record on the object is enough to pick the enemy's slots, even with the flag unset.
bool TableMoveSet::enemySide() const { return enemy || getComponent<EnemyQuorvet>() != nullptr; }

std::span<const engine::ClassInfo* const> TableMoveSet::classes() {
  // Never destroyed, like the classes it holds: they stay reachable at exit.
  static const auto* all = new std::vector<const engine::ClassInfo*>([] {
    std::vector<const engine::ClassInfo*> out;
    // Built once, on the first call, in table order; classOf depends on the two orders being the
    // same.
    for (const species::MoveSetRow& row : species::moveSets())
      out.push_back(&engine::variantClass<TableMoveSet>(std::string(row.species), row, &TableMoveSet::DescribeVariant));
    return out;
  }());
  return *all;
}

const engine::ClassInfo& TableMoveSet::classOf(std::string_view species) {
  const species::MoveSetRow& row = rowOf(species);
  return *classes()[static_cast<size_t>(&row - species::moveSets().data())];
}

void TableMoveSet::Awake() {
  if (row_.step == species::SetUpStep::Created) setUp();
}

void TableMoveSet::Start() {
  if (row_.step == species::SetUpStep::Started) setUp();
}

void TableMoveSet::SetUpForBattle() {
  if (enemySide()) setUp();
}

void TableMoveSet::setUp() {
  // The enemy rule needs the flag itself. A model that has just the stat record therefore loads
  // the stored moves, but into the enemy side's slots.
  const bool enemyBranch = enemy && row_.enemy;
  if (!enemyBranch || (row_.quirks & species::kLoadAlsoAsEnemy)) loadPlayerSlots();
  if (enemyBranch) CheckEnemyMoves();
}

// With the display name "Zoram", slot 2 is stored under "ZoramMove2".
std::string TableMoveSet::slotKey(int n) const { return displayName() + "Move" + std::to_string(n); }

void TableMoveSet::storeSlot(int n) const { Prefs::SetString(slotKey(n), slotOf(slots(), n)); }

void TableMoveSet::loadPlayerSlots() {
  MoveSlots& s = slots();
  // All four slots are read before any default is applied, so the refill below does not work on
  // slots left from an earlier load.
  for (int n = 1; n <= 4; ++n) slotOf(s, n) = Prefs::GetString(slotKey(n));
  for (int n = 1; n <= 4; ++n) {
    const char* d = row_.defaults[static_cast<size_t>(n - 1)];
    if (!d || !slotOf(s, n).empty()) continue;
    slotOf(s, n) = d;
    if (n == 1 && (row_.quirks & species::kRefillOnSlot1Default) && !enemySide())
      if (auto* turns = world().findComponent<MoveList_Story>()) turns->MoveChecker();
  }
  // A slot without a default is loaded but not written back here.
  for (int n = 1; n <= 4; ++n)
    if (row_.defaults[static_cast<size_t>(n - 1)]) storeSlot(n);
}

void TableMoveSet::Grow(int lvl) {
  MoveSlots& s = slots();
  for (const species::LearntMove& m : row_.learnt) {
    // The level must match exactly: Zadeshish learns Vine Whip when called with 9, and a call with
    // 10 does not make up for it. Entries of level 0 are unused places in the array.
    if (m.level == 0 || m.level != lvl) continue;
    if (m.slot == 0) {
      s.ExtraMove = m.move;
    } else {
      slotOf(s, m.slot) = m.move;
      storeSlot(m.slot);
    }
  }
}

void TableMoveSet::ReplaceMove(int slot, const std::string& move) {
  // Other species ignore the call, as does a slot outside 1 to 4, so slotOf cannot throw here.
  if (!row_.offersMoves() || slot < 1 || slot > 4) return;
  slotOf(slots(), slot) = move;
  storeSlot(slot);
}

MoveList_Story& TableMoveSet::turnEngine() {
  if (!ml) ml = world().findComponent<MoveList_Story>();
  return *ml;
}

void TableMoveSet::CheckEnemyMoves() {
  if (!row_.enemy) return;
  const species::EnemyRule& rule = *row_.enemy;
  EP = getComponent<EnemyQuorvet>();
  MoveList_Story& turns = turnEngine();

  int level = 0;
  // Stays true for a rule that applies at any level, which skips the test below.
  bool inBand = true;
  if (rule.level != species::LevelFrom::AnyLevel) {
    level = rule.level == species::LevelFrom::Record ? EP->Level : turns.EnemyLevel;
    inBand = level >= rule.from && level <= rule.bound;
  }

  if (rule.target == species::EnemyTarget::TurnEngine) {
    std::string* targets[] = {&turns.EnemyMove1, &turns.EnemyMove2, &turns.EnemyMove3, &turns.EnemyMove4};
    // The low band is tested first and has fixed limits, so with a band starting at 6, levels 1
    // and 5 leave the slots unchanged.
    if (rule.lowMove && level >= 2 && level <= 4) {
      *targets[0] = rule.lowMove;
      for (size_t i = 1; i < 4; ++i) targets[i]->clear();
    } else if (inBand) {
      // Slots past the end of the list are emptied here. The own-slots branch below skips them
      // instead, which is how Mindomin keeps the slot 4 move it loaded.
      for (size_t i = 0; i < 4; ++i) *targets[i] = rule.moves[i] ? rule.moves[i] : "";
    }
  } else if (inBand) {
    MoveSlots& own = slots();
    for (int n = 1; n <= 4; ++n)
      if (const char* m = rule.moves[static_cast<size_t>(n - 1)]) slotOf(own, n) = m;
  }

  if ((row_.quirks & species::kLogOutsideBand) && !inBand && EP)
    world().log().info("wasnt right agfe, : " + engine::formatInt(EP->Level));
  // Has to follow the writes above, since for own-slot rules this call carries the moves to the
  // turn engine.
  if (rule.thenCopy) turns.EnemyMoveChecker();
}

void TableMoveSet::DescribeVariant(engine::ClassDef<TableMoveSet>& d, const species::MoveSetRow& row) {
  // Fields and methods are described per row, so a species without an enemy rule has no such field
  // for a scene to set.
  if (row.enemy) d.field("enemy", &TableMoveSet::enemy);
  if (row.learns()) d.method("Grow", &TableMoveSet::Grow);
}

ENGINE_CLASS(TableMoveSet)
