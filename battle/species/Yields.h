#pragma once
// The experience yield of each species: what a fainted enemy of the species
// brings per level (ExperienceYield has the rule).
#include <string_view>

namespace species {

// The species' yield; 0 for a name not in the table (the empty name included).
int experienceYield(std::string_view species);

}  // namespace species
