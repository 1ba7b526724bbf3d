#pragma once
// The three starter species and the episodes' starter.
#include <array>
#include <string>

namespace Starters {

inline constexpr std::array<const char*, 3> kNames = {"Sirroden", "Zadeshish", "Dreltal"};

bool isStarter(const std::string& species);

// The creature the episodes play with: the plain "Slot1" when it names a
// starter, else the story party's lead (the encrypted "Slot1") when that
// does, else "Sirroden". Writes nothing.
std::string episodeStarter();

}  // namespace Starters
