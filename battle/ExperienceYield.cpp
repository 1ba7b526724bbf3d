/*
 * Turns a fainted enemy's level and species into an experience award, using the species table for
 * the yield.
 */
#include "battle/ExperienceYield.h"

#include "battle/species/Yields.h"
#include "engine/core/Values.h"

int ExperienceYield::baseExperience(std::string_view species) { return species::experienceYield(species); }

float ExperienceYield::summedExperience(bool wildBattle, int enemyLevel, std::string_view species) {
  float k = wildBattle ? 1.0f : 1.5f;
  float x = k * static_cast<float>(enemyLevel);
  x = x * static_cast<float>(baseExperience(species));
  // Level 5 with yield 64: wild gives 320 / 7 = 45.71, so 45; a trainer's gives 480 / 7 = 68.57,
  // so 68.
  x = x / 7.0f;
  return engine::floorToWhole(x);
}
