#pragma once
// Whole numbers read from JSON files. The parser keeps a number above
// INT64_MAX as unsigned, and reading that as int64 wraps it negative, so a
// range check on the int64 would pass 18446744073709551615 as -1.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// The value when it is a whole number within 32 bits, else nothing.
inline std::optional<int32_t> jsonInt32(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  const int64_t x = v.get<int64_t>();
  if (x < INT32_MIN || x > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(x);
}

}  // namespace engine
