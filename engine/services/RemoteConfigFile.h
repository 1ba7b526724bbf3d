#pragma once
// A source read from a JSON file at each fetch, cached as RemoteConfigCached
// describes. A missing or unreadable file, one that is not a regular file
// (a FIFO is refused without waiting on it) or is larger than
// kMaxRemoteBytes, or one that is not a JSON object of integers, is a failed
// read.
#include "engine/services/RemoteConfigCached.h"

namespace engine {

class RemoteConfigFile : public RemoteConfigCached {
 public:
  RemoteConfigFile(EventQueue& queue, Log& log, std::string sourcePath, std::string cachePath);
  const std::string& sourcePath() const { return sourcePath_; }

 protected:
  void startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) override;

 private:
  std::string sourcePath_;
};

}  // namespace engine
