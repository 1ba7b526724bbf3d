#pragma once
// Element type of creatures and moves, shared by every battle resolver.
#include <string_view>

enum class QuorvetType : int {
  None = 0,
  Fire = 1,
  Water = 2,
  Physic = 3,
  Grass = 4,
  Ground = 5,
  Rock = 6,
  Fighting = 7,
  Flying = 8,
  Dark = 9,
  Ghost = 10,
  Ice = 11,
  Normal = 12,
  Dragon = 13,
  Poison = 14,
  Bug = 15,
  Metal = 16,
  Electric = 17,
};

// Number of values, None included; valid values are 0 .. QuorvetTypeCount - 1.
inline constexpr int QuorvetTypeCount = 18;

inline constexpr bool isValidQuorvetType(QuorvetType t) {
  return static_cast<int>(t) >= 0 && static_cast<int>(t) < QuorvetTypeCount;
}

// The value's name ("Fire", "None"); "?" for a value outside the enumeration.
std::string_view quorvetTypeName(QuorvetType t);
