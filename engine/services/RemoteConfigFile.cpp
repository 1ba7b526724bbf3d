#include "engine/services/RemoteConfigFile.h"

#include <fstream>
#include <sstream>

namespace engine {

RemoteConfigFile::RemoteConfigFile(EventQueue& queue, Log& log, std::string sourcePath, std::string cachePath)
    : RemoteConfigCached(queue, log, std::move(cachePath)), sourcePath_(std::move(sourcePath)) {}

void RemoteConfigFile::startFetch(const RemoteAttributes&, const RemoteAttributes&) {
  std::ifstream in(sourcePath_, std::ios::binary);
  if (!in.is_open()) {
    log().warning("remote configuration: cannot read " + sourcePath_);
    settle(std::nullopt, sourcePath_);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  settle(text.str(), sourcePath_);
}

}  // namespace engine
