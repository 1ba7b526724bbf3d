#pragma once
// How the story turn engine fills a side's four move slots by species
// (MoveList_Story's MoveChecker for the player's creature, EnemyMoveChecker
// for the enemy): one row per species with a column per side.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace species {

enum class Fill {
  Unlisted,            // the slots keep what they hold
  ClassSlots,          // the species' move-set slots of the side, all four
  FirstTwoClassSlots,  // its slots 1 and 2; slots 3 and 4 are emptied
  Fixed,               // the row's moves; nullptr ends them, the rest are emptied
};

struct SlotFill {
  Fill kind = Fill::Unlisted;
  std::array<const char*, 4> moves{};
};

struct TurnSlotsRow {
  std::string_view species;
  SlotFill player;
  SlotFill enemy;
};

std::span<const TurnSlotsRow> turnSlots();

// Fills the four slots for the species on the side (enemy side when
// `enemySide`); a species without a row, or unlisted on that side, leaves
// them as they are.
void fillTurnSlots(engine::World& world, std::string_view species, bool enemySide,
                   const std::array<std::string*, 4>& out);

}  // namespace species
