#pragma once
// The species move sets as data: one row per species whose creature models
// carry a move-set component (the component's class name is the species
// name). A row says when the set-up runs, the default moves, the moves
// learnt on "Grow", the enemy's moves by level and the few quirks of single
// species. TableMoveSet does what a row says.
#include <array>
#include <span>
#include <string_view>

namespace species {

// When the set-up runs: when created, just before the first frame, or never.
enum class SetUpStep { None, Created, Started };

// A move learnt at a level into slot 1 to 4; slot 0: the move is only
// offered, in ExtraMove. A level of 0 ends a row's list.
struct LearntMove {
  int level = 0;
  int slot = 0;
  const char* move = nullptr;
};

// Where the enemy set-up reads the level: the stat record on the same object,
// the turn engine's EnemyLevel, or nowhere (the moves are set at any level).
enum class LevelFrom { Record, TurnEngine, AnyLevel };

// What the enemy set-up writes: the turn engine's enemy slots (the listed
// moves, the other slots emptied), or the species' own slots (the listed
// moves only; they reach the turn engine through its copy).
enum class EnemyTarget { TurnEngine, OwnSlots };

struct EnemyRule {
  LevelFrom level;
  const char* lowMove;  // levels 2 to 4: slot 1 takes it, the others are emptied; nullptr: no such band
  int from;             // levels `from` to `bound`, both included, take `moves`
  int bound;
  std::array<const char*, 4> moves;  // nullptr ends the list
  EnemyTarget target;
  bool thenCopy;  // ends with the turn engine's EnemyMoveChecker
};

// What one or two species do beyond the row's columns.
enum Quirk : unsigned {
  kNoQuirk = 0,
  // Gikis: applying slot 1's default refills the turn engine's player slots.
  kRefillOnSlot1Default = 1u << 0,
  // Mindomin: the player-side load runs on an enemy model too, before the enemy set-up.
  kLoadAlsoAsEnemy = 1u << 1,
  // Fadik: a debug line with the record's level when the level is outside the band.
  kLogOutsideBand = 1u << 2,
};

struct MoveSetRow {
  std::string_view species;
  SetUpStep step;
  std::array<const char*, 4> defaults;  // per slot; nullptr: no default, and the slot is not stored
  std::array<LearntMove, 3> learnt;
  const EnemyRule* enemy;  // nullptr: no enemy branch (and no `enemy` field)
  unsigned quirks;

  bool learns() const { return learnt[0].level != 0; }
  // Learnt moves are offered in ExtraMove, and ReplaceMove takes one.
  bool offersMoves() const { return learns() && learnt[0].slot == 0; }
};

// Every row, in the order the move sets were named.
std::span<const MoveSetRow> moveSets();
// The row of a species by exact name, or nullptr.
const MoveSetRow* moveSet(std::string_view species);

}  // namespace species
