#pragma once
// The services a world runs on: the plain store, the network probe, the
// remote configuration, the two advertising networks and the application.
// Whoever makes a world hands them in (WorldOptions::services): the runner
// builds them from the settings with makeServices, a test from its fixture.
// Whatever is still missing then gets an inert stand-in (localServices).
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

class AdvertisingFirstNetwork;
class AdvertisingSecondNetwork;
class Application;
class EventQueue;
class HttpProbe;
class Log;
class PlainStore;
class RemoteConfig;
class Settings;

// What a service may hold on to from the world it serves.
struct ServiceContext {
  EventQueue& events;
  Log& log;
  std::function<int64_t()> frame;  // the world's frame count
};

struct Services {
  Services();
  ~Services();
  Services(Services&&) noexcept;
  Services& operator=(Services&&) noexcept;

  std::unique_ptr<PlainStore> store;
  // Shared: a remote configuration read over the network holds the probe it
  // was made with.
  std::shared_ptr<HttpProbe> probe;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<AdvertisingFirstNetwork> adsFirst;
  std::unique_ptr<AdvertisingSecondNetwork> adsSecond;
  std::unique_ptr<Application> app;
};

// Fills in the services still missing; leaves those already given alone.
using ServiceMaker = std::function<void(Services&, const ServiceContext&)>;

// Thrown while making the services when the data folder's store holds
// encrypted entries and none of them was written with the configured
// "storePassword" and "storeSalt": the runner stops (exit 2) before any write.
class StoreCipherMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The choice the settings make: a file store in "dataFolder" (memory when
// ""), the "probe" (local or over libcurl), the "remoteConfig" source
// (built in, a file or an address, cached in the data folder), the
// advertising identifiers, and the application's language and identity.
// Throws StoreCipherMismatch (above) for a save of another password or salt.
ServiceMaker makeServices(const Settings& settings);

// Inert stand-ins that read no settings: a memory store, the local probe,
// the built-in remote configuration, recording advertising networks under
// the built-in identifiers, and the application at its built-in defaults
// (language from the process locale).
void localServices(Services& services, const ServiceContext& context);

}  // namespace engine
