#pragma once
// The plain preference store of the current world, as class-wide operations.
// A missing entry (or one of another type) reads 0, 0.0 or "".
#include <cstdint>
#include <string>

namespace engine {
class PlainStore;
}

class Prefs {
 public:
  static int32_t GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static std::string GetString(const std::string& key);
  static bool HasKey(const std::string& key);

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  // The store of World::current(); throws std::logic_error when there is no world.
  static engine::PlainStore& Store();
};
