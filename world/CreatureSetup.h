#pragma once
// Per-species battle set-up data of the story hub: where each species' models
// and animators sit in the arena, and the element types and animator use of
// each side's set-up (the player's creature, a wild enemy, a trainer's
// creature). One row per species: the sides that know it, the set-up they
// share, and the one side that sets it up otherwise, where one does.
#include <span>
#include <string_view>

#include "battle/QuorvetHolder.h"
#include "battle/QuorvetType.h"

namespace species_setup {

using ModelField = engine::Ref<engine::Object> QuorvetHolder::*;
using AnimatorField = engine::Ref<engine::Animator> QuorvetHolder::*;

// A species' places in the arena; nullptr where the arena holds none.
struct ArenaPlaces {
  ModelField playerModel;
  ModelField enemyModel;
  AnimatorField playerAnimator;
  AnimatorField enemyAnimator;
};

enum class Side { Player, Wild, Trainer };

// A set of sides, as bits.
enum Sides : unsigned {
  kNoSide = 0,
  kPlayer = 1u << 0,
  kWild = 1u << 1,
  kTrainer = 1u << 2,
  kAll = kPlayer | kWild | kTrainer,
};

struct SetUp {
  QuorvetType type1;
  QuorvetType type2;
  bool animated;  // false: the side's animator is set to none
};

struct SpeciesRow {
  std::string_view species;
  ArenaPlaces arena;
  unsigned sides;  // the set-ups that know the species
  SetUp setUp;
  unsigned otherSides = kNoSide;  // the sides that use `other` instead
  SetUp other{};
};

// One side's set-up of a species.
struct SideRow {
  std::string_view species;
  QuorvetType type1;
  QuorvetType type2;
  bool animated;
};

// Every species row, in name order.
std::span<const SpeciesRow> table();
// The side's rows, in name order.
std::span<const SideRow> rows(Side side);
// The side's row of a species by exact name, or nullptr.
const SideRow* find(Side side, std::string_view species);
// The arena places of a species by exact name, or nullptr.
const ArenaPlaces* places(std::string_view species);

}  // namespace species_setup
