#pragma once
// Per-species battle set-up data of the story hub: where each species' models
// and animators sit in the arena, and the element types and animator use of
// each side's set-up (the player's creature, a wild enemy, a trainer's
// creature). The three sides know different species and disagree on a few.
#include <span>
#include <string_view>

#include "battle/QuorvetHolder.h"
#include "battle/QuorvetType.h"

namespace species_setup {

using ModelField = engine::Ref<engine::Object> QuorvetHolder::*;
using AnimatorField = engine::Ref<engine::Animator> QuorvetHolder::*;

// A species' places in the arena; nullptr where the arena holds none.
struct ArenaPlaces {
  std::string_view species;
  ModelField playerModel;
  ModelField enemyModel;
  AnimatorField playerAnimator;
  AnimatorField enemyAnimator;
};

// One side's set-up of a species.
struct SideRow {
  std::string_view species;
  QuorvetType type1;
  QuorvetType type2;
  bool animated;  // false: the side's animator is set to none
};

enum class Side { Player, Wild, Trainer };

// The side's rows, in name order.
std::span<const SideRow> rows(Side side);
// The side's row of a species by exact name, or nullptr.
const SideRow* find(Side side, std::string_view species);
// The arena places of a species by exact name, or nullptr.
const ArenaPlaces* places(std::string_view species);

}  // namespace species_setup
