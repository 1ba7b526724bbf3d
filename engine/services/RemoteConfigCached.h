#pragma once
// A source read at each fetch and cached in a file. A good read answers
// fresh (origin 2) and replaces the cache; a failed one answers the cached
// values (origin 1) when the cache reads back, else the defaults (origin 0).
// Source text and cache are a JSON object whose values are all integers.
// Every failure is logged as a warning naming the file or address.
//
// The cache lives in the data folder ("remote-config.cache.json"); with a
// memory store (no data folder) the cache path is "" and the cache is kept
// in memory for the world's life. It is read only when it is a regular file
// of at most kMaxRemoteBytes, and written as the store writes its files: a
// new temporary file (O_EXCL, O_NOFOLLOW), synced, renamed over the cache,
// the folder synced.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"

namespace engine {

// Bound of a remote configuration's file source and cache: a few integers,
// far below 1 MiB.
inline constexpr size_t kMaxRemoteBytes = size_t(1) << 20;
inline constexpr const char* kRemoteCacheName = "remote-config.cache.json";

// Values from a JSON object of 32-bit integers; nullopt with `error` set for
// anything else.
std::optional<RemoteValues> parseRemoteValues(const std::string& text, std::string& error);

class RemoteConfigCached : public RemoteConfig {
 public:
  RemoteConfigCached(EventQueue& queue, Log& log, std::string cachePath);
  const std::string& cachePath() const { return cachePath_; }

 protected:
  // Parses a fresh read (nullopt when the read failed) and answers by the
  // rule above. `where` names the source in warnings.
  void settle(const std::optional<std::string>& text, const std::string& where);
  Log& log() { return log_; }

 private:
  std::optional<RemoteValues> readCache();
  void writeCache(const RemoteValues& values);

  Log& log_;
  std::string cachePath_;
  std::optional<RemoteValues> memoryCache_;  // the cache when cachePath_ is ""
};

}  // namespace engine
