#include "engine/services/RemoteConfigCached.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

std::optional<RemoteValues> parseRemoteValues(const std::string& text, std::string& error) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : json.items()) {
    bool fits = false;
    if (value.is_number_unsigned()) {
      fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    } else if (value.is_number_integer()) {
      int64_t v = value.get<int64_t>();
      fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    if (!fits) {
      error = "value of \"" + key + "\" is not a 32-bit integer";
      return std::nullopt;
    }
    values[key] = static_cast<int>(value.get<int64_t>());
  }
  return values;
}

RemoteConfigCached::RemoteConfigCached(EventQueue& queue, Log& log, std::string cachePath)
    : RemoteConfig(queue), log_(log), cachePath_(std::move(cachePath)) {}

void RemoteConfigCached::settle(const std::optional<std::string>& text, const std::string& where) {
  if (text) {
    std::string error;
    if (auto values = parseRemoteValues(*text, error)) {
      writeCache(*values);
      answer(kOriginFresh, kStatusOk, std::move(*values));
      return;
    }
    log_.warning("remote configuration: " + where + ": " + error);
  }
  if (auto cached = readCache()) {
    answer(kOriginCached, kStatusFailed, std::move(*cached));
    return;
  }
  answer(kOriginDefaults, kStatusFailed, {});
}

std::optional<RemoteValues> RemoteConfigCached::readCache() {
  std::error_code ec;
  if (!std::filesystem::exists(cachePath_, ec)) return std::nullopt;
  std::ifstream in(cachePath_, std::ios::binary);
  std::optional<RemoteValues> values;
  std::string error = "cannot be read";
  if (in.is_open()) {
    std::stringstream text;
    text << in.rdbuf();
    values = parseRemoteValues(text.str(), error);
  }
  if (!values) log_.warning("remote configuration: cache " + cachePath_ + ": " + error + "; using defaults");
  return values;
}

// Written to a temporary file, synced, then renamed over the cache, so a
// crash leaves the old cache or the new one, never a torn one.
void RemoteConfigCached::writeCache(const RemoteValues& values) {
  std::string text = nlohmann::json(values).dump();
  std::string temp = cachePath_ + ".tmp";
  auto fail = [&](const char* what) {
    log_.warning("remote configuration: cannot " + std::string(what) + " cache " + cachePath_ + ": " +
                 std::strerror(errno));
  };
  std::error_code ec;
  auto parent = std::filesystem::path(cachePath_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create");
  bool good = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0) good = false;
  if (!good || std::rename(temp.c_str(), cachePath_.c_str()) != 0) {
    fail("write");
    ::unlink(temp.c_str());
  }
}

}  // namespace engine
