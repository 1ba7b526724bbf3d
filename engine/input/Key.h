#pragma once
// Keys the game reads as went-down-this-frame edges.
#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace engine {

enum class Key { Space, B, V, Escape, Return };

// "Space", "B", "V", "Escape", "Return".
const char* toString(Key key);
std::optional<Key> keyFromName(const std::string& name);

}  // namespace engine

ENGINE_ENUM(engine::Key, {{"Space", 0}, {"B", 1}, {"V", 2}, {"Escape", 3}, {"Return", 4}})
