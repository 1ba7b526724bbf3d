/*
 * Turns the text a source has read into an answer and keeps the last good values as a fallback, in
 * a file or, without a cache path, in memory. settle drives it: parsed values are written to the
 * cache and posted as fresh, while a failed read or parse goes to readCache and then to empty
 * values. A failed cache write is logged and the fresh answer still goes out.
 */
#include "engine/services/RemoteConfigCached.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"

namespace engine {

// All or nothing: one value that does not fit rejects the whole object, while an empty object is a
// good read with no values.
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
    // Tested before is_number_integer, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test. 2147483647
    // fits, 2147483648 does not.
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
  if (cachePath_.empty()) return memoryCache_;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as present. A missing
  // cache returns without a warning.
  if (!std::filesystem::exists(std::filesystem::symlink_status(cachePath_, ec))) return std::nullopt;
  std::optional<RemoteValues> values;
  std::string error;
  try {
    values = parseRemoteValues(readTextFile(cachePath_, "cache", kMaxRemoteBytes), error);
  } catch (const std::runtime_error& e) {
    error = std::string(e.what()).substr(std::string("cache: ").size());
  }
  if (!values)
    log_.warning("remote configuration: cache " + cutForMessage(cachePath_) + ": " + error + "; using defaults");
  return values;
}

// Written as the store writes its files: a new temporary file (never one
// planted under that name, never through a link), synced, renamed over the
// cache, and the folder synced; a crash leaves the old cache or the new one.
void RemoteConfigCached::writeCache(const RemoteValues& values) {
  if (cachePath_.empty()) {
    memoryCache_ = values;
    return;
  }
  std::string text = nlohmann::json(values).dump();
  std::string temp = cachePath_ + ".tmp";
  auto fail = [&](const char* what) {
    log_.warning("remote configuration: cannot " + std::string(what) + " cache " + cutForMessage(cachePath_) + ": " +
                 std::strerror(errno));
  };
  std::error_code ec;
  auto parent = std::filesystem::path(cachePath_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // A temporary file left by a crash is ours to replace; anything else there
  // (a link, a folder) is refused by O_EXCL | O_NOFOLLOW below.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec))) ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail("create");
  bool good = true;
  for (size_t done = 0; good && done < text.size();) {
    // A write may take only part of the text: with 60 of 100 bytes taken, the next call starts at
    // offset 60 and asks for 40.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) good = false;
    else done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the cache name on an
  // incomplete file.
  good = good && ::fsync(fd) == 0;
  if (::close(fd) != 0) good = false;
  if (!good || std::rename(temp.c_str(), cachePath_.c_str()) != 0) {
    // Logged before the unlink, which could change the errno that fail prints.
    fail("write");
    ::unlink(temp.c_str());
    return;
  }
  // A bare file name has no parent path, so the current folder is synced. A failure here is
  // ignored, because the new cache is already in place.
  int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace engine
