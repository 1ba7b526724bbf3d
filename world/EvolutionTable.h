#pragma once
// Which species each party slot's evolve button recognises, the stored level
// from which it is enabled, and the species a creature evolves into.
#include <string>

namespace evolution {

struct Rule {
  const char* species;
  // Smallest stored level that enables the button; 0: never enabled.
  int level;
  // Bit n - 1 set: slot n recognises the species.
  unsigned slots;
  // Bit n - 1 set: enabling the button in slot n makes the slot's party
  // picture its target graphic.
  unsigned retargets;
  // The species after evolving; "" keeps the species.
  const char* next;
};

// The rule of a species in slot 1 .. 6, or nullptr when the slot's button
// does not recognise it (the empty slot is handled apart).
const Rule* find(const std::string& species, int slot);

// The species that evolving `species` gives; "" when it has no successor.
std::string successor(const std::string& species);

}  // namespace evolution
