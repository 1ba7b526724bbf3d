/*
 * Reads the source file inside the fetch call and passes its text to settle, which parses it,
 * updates the cache and posts the answer.
 */
#include "engine/services/RemoteConfigFile.h"

#include <stdexcept>

#include "engine/core/JsonFile.h"

namespace engine {

RemoteConfigFile::RemoteConfigFile(EventQueue& queue, Log& log, std::string sourcePath, std::string cachePath)
    : RemoteConfigCached(queue, log, std::move(cachePath)), sourcePath_(std::move(sourcePath)) {}

void RemoteConfigFile::startFetch(const RemoteAttributes&, const RemoteAttributes&) {
  const std::string where = cutForMessage(sourcePath_);
  std::string text;
  try {
    text = readTextFile(sourcePath_, "file " + where, kMaxRemoteBytes);
  } catch (const std::runtime_error& e) {
    log().warning(std::string("remote configuration: ") + e.what());
    // The read error is already logged, so settle gets no text and goes straight to the fallback.
    settle(std::nullopt, where);
    return;
  }
  settle(text, where);
}

}  // namespace engine
