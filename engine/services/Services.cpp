/*
 * Picks the concrete services and fills only the empty slots of a Services. makeServices returns a
 * function that chooses by the settings, localServices uses fixed choices, and both end in
 * fillIdentities for the advertising networks and the application. The store comes first, so a
 * cipher mismatch throws before the other services are made, and the probe comes before the remote
 * configuration, which may share it.
 */
#include "engine/services/Services.h"

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/services/CurlHttpProbe.h"
#include "engine/services/LocalHttpProbe.h"
#include "engine/services/RemoteConfigAddress.h"
#include "engine/services/RemoteConfigBuiltIn.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/store/EncryptedEntries.h"
#include "engine/store/FileStore.h"
#include "engine/store/MemoryStore.h"

namespace engine {

// Defined here, where the service types are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

namespace {

// The advertising networks and the application under the given settings.
void fillIdentities(Services& s, const ServiceContext& c, const Settings& settings) {
  if (!s.adsFirst)
    s.adsFirst = std::make_unique<AdvertisingFirstNetwork>(c.events, settings.text("adsAppId"),
                                                           settings.text("adsInterstitialZone"), c.frame);
  if (!s.adsSecond) s.adsSecond = std::make_unique<AdvertisingSecondNetwork>(settings.text("ads2AppId"), c.frame);
  if (!s.app) s.app = std::make_unique<Application>(settings, c.log);
}

}  // namespace

ServiceMaker makeServices(const Settings& settings) {
  // The settings are captured by value, so the returned maker can run after the caller's object is
  // gone.
  return [settings](Services& s, const ServiceContext& c) {
    const std::string folder = settings.text("dataFolder");
    // The cipher check belongs to this branch: a store handed in by the caller is taken as it is.
    if (!s.store) {
      if (folder.empty())
        s.store = std::make_unique<MemoryStore>();
      else
        s.store = std::make_unique<FileStore>(folder, c.log);
      // Before anything is written: a save of another password or salt would
      // read as a new game and then be overwritten in part.
      CipherMatch match = matchCipher(*s.store, settings.text("storePassword"), settings.text("storeSalt"));
      if (match.mismatch())
        throw StoreCipherMismatch("the store password or salt does not match the saved game in " +
                                  cutForMessage(folder) + ": none of its " + std::to_string(match.encrypted) +
                                  " encrypted entries deciphers with the \"storePassword\" and \"storeSalt\" "
                                  "settings; nothing was changed (use the settings the game was saved with)");
    }
    if (!s.probe) {
      // Any value but "local" selects libcurl, whose blocks() is true, so HttpRequest runs its
      // GETs on a worker thread.
      if (settings.text("probe") == "local")
        s.probe = std::make_shared<LocalHttpProbe>();
      else
        s.probe = std::make_shared<CurlHttpProbe>();
    }
    if (!s.remoteConfig) {
      const std::string remote = settings.text("remoteConfig");
      const std::string cache =
          (folder.empty() ? std::filesystem::temp_directory_path().string() : folder) + "/remote-config.cache.json";
      // Tested in this order: the exact word "builtin", then an http or https prefix; whatever is
      // left is taken as a file path, such as "config.json".
      if (remote == "builtin")
        s.remoteConfig = std::make_unique<RemoteConfigBuiltIn>(c.events);
      else if (isHttpAddress(remote))
        s.remoteConfig = std::make_unique<RemoteConfigAddress>(c.events, c.log, s.probe, remote, cache);
      else
        s.remoteConfig = std::make_unique<RemoteConfigFile>(c.events, c.log, remote, cache);
    }
    fillIdentities(s, c, settings);
  };
}

// A default-built Settings supplies the identities. Slots already filled are kept, so this can
// follow a ServiceMaker.
void localServices(Services& s, const ServiceContext& c) {
  if (!s.store) s.store = std::make_unique<MemoryStore>();
  if (!s.probe) s.probe = std::make_shared<LocalHttpProbe>();
  if (!s.remoteConfig) s.remoteConfig = std::make_unique<RemoteConfigBuiltIn>(c.events);
  fillIdentities(s, c, Settings());
}

}  // namespace engine
