/*
 * Turns an element type into its name by indexing a table kept in enum order: Metal, 16, gives the
 * seventeenth entry.
 */
#include "battle/QuorvetType.h"

#include <array>

std::string_view quorvetTypeName(QuorvetType t) {
  static constexpr std::array<std::string_view, QuorvetTypeCount> names = {
      "None",  "Fire",  "Water", "Physic", "Grass",  "Ground", "Rock",  "Fighting", "Flying",
      "Dark",  "Ghost", "Ice",   "Normal", "Dragon", "Poison", "Bug",   "Metal",    "Electric"};
  // Must come before the indexing, which checks no bounds.
  if (!isValidQuorvetType(t)) return "?";
  return names[static_cast<size_t>(t)];
}
