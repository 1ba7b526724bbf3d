#pragma once
// Reading the JSON files the engine takes from outside (scenes, templates,
// assets, settings, input scripts). Errors start with the caller's origin,
// e.g. "settings file /path: not valid JSON: ...".
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The whole file as text; "<origin>: cannot be opened" when it cannot be read.
std::string readTextFile(const std::string& path, const std::string& origin);
// Parse errors, and numbers the library cannot hold, as "<origin>: not valid JSON: ...".
nlohmann::json parseJson(const std::string& text, const std::string& origin);
inline nlohmann::json readJsonFile(const std::string& path, const std::string& origin) {
  return parseJson(readTextFile(path, origin), origin);
}

}  // namespace engine
