#pragma once
// Experience that a fainted enemy brings: level times the species' yield
// (battle/species/Yields.h), over 7, rounded down; one and a half times as
// much from a trainer's creature.
#include <string_view>

class ExperienceYield {
 public:
  // The species' yield; 0 for a name not in the table (the empty name included).
  static int baseExperience(std::string_view species);

  // In single precision and this order: k × level, × yield, / 7, rounded down
  // (k is 1 in a wild battle, 1.5 otherwise).
  static float summedExperience(bool wildBattle, int enemyLevel, std::string_view species);
};
