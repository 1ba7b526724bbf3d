#pragma once
// A source read at each fetch and cached in a file. A good read answers
// fresh (origin 2) and replaces the cache; a failed one answers the cached
// values (origin 1) when the cache reads back, else the defaults (origin 0).
// Source text and cache are a JSON object whose values are all integers.
// Every failure is logged as a warning naming the file or address.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"

namespace engine {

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
};

}  // namespace engine
