/*
 * Converts between keys and their names by searching one shared table, so both directions agree;
 * an unlisted name gives nullopt.
 */
#include "engine/input/Key.h"

namespace engine {

const char* toString(Key key) {
  for (const auto& [name, value] : EnumTraits<Key>::names())
    if (value == static_cast<int>(key)) return name.c_str();
  return "?";
}

std::optional<Key> keyFromName(const std::string& name) {
  for (const auto& [n, value] : EnumTraits<Key>::names())
    if (n == name) return static_cast<Key>(value);
  return std::nullopt;
}

}  // namespace engine
