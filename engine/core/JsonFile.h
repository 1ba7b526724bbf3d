#pragma once
// Reading the files the engine takes from outside (scenes, templates,
// assets, settings, input scripts, the remote configuration's file and
// cache). Errors start with the caller's origin, e.g. "settings file /path:
// not valid JSON: ...".
//
// A file is read only when it is a regular file (a FIFO, a device such as
// /dev/zero or a folder is refused, named, without waiting on it) and only
// up to a bound: kMaxTextFileBytes unless the caller states a smaller one.
#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// 16 MiB: far beyond the largest scene (under 100 KB) or any settings file.
inline constexpr size_t kMaxTextFileBytes = size_t(16) << 20;

// What kind of file st_mode names when it is not a regular file ("a FIFO",
// "a folder", "a character device", ...).
std::string fileKindOf(unsigned mode);

// The whole file as text. Throws std::runtime_error "<origin>: cannot be
// opened: <reason>", "<origin>: not a regular file (a FIFO)" or "<origin>:
// larger than the bound of N bytes".
std::string readTextFile(const std::string& path, const std::string& origin, size_t maxBytes = kMaxTextFileBytes);
// Parse errors, and numbers the library cannot hold, as "<origin>: not valid JSON: ...".
nlohmann::json parseJson(const std::string& text, const std::string& origin);
inline nlohmann::json readJsonFile(const std::string& path, const std::string& origin) {
  return parseJson(readTextFile(path, origin), origin);
}

}  // namespace engine
