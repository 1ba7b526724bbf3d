// The services a world is handed, the stand-ins it takes without them, the
// probe it lets go when replaced, and which world is current.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/services/CurlHttpProbe.h"
#include "engine/services/LocalHttpProbe.h"
#include "engine/services/RemoteConfigAddress.h"
#include "engine/services/RemoteConfigBuiltIn.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/ScriptedHttpProbe.h"
#include "engine/store/FileStore.h"
#include "engine/store/MemoryStore.h"

using namespace engine;

namespace {

// Returns a path that does not exist yet: leftovers are removed and nothing is created, which lets
// a test check that no folder appeared. The process id keeps test runs going on at the same time
// apart.
std::filesystem::path freshFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("quorvet-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(WorldServices, WithoutAMakerTheStandInsReadNoSettings) {
  const auto dir = freshFolder("standins");
  WorldOptions o;
  o.settings.set("dataFolder", dir.string());
  o.settings.set("probe", std::string("https://probe.invalid/"));
  o.settings.set("remoteConfig", std::string("https://config.invalid/"));
  o.settings.set("adsAppId", std::string("from-settings"));
  o.settings.set("ads2AppId", std::string("from-settings-2"));
  o.settings.set("applicationId", std::string("from.settings"));
  World w(std::move(o));
  EXPECT_NE(dynamic_cast<MemoryStore*>(&w.prefs()), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir));
  EXPECT_NE(dynamic_cast<LocalHttpProbe*>(&w.httpProbe()), nullptr);
  EXPECT_NE(dynamic_cast<RemoteConfigBuiltIn*>(&w.remoteConfig()), nullptr);
  const Settings builtIn;
  EXPECT_EQ(w.adsFirst().appId(), builtIn.text("adsAppId"));
  EXPECT_EQ(w.adsSecond().appId(), builtIn.text("ads2AppId"));
  EXPECT_EQ(w.app().identifier(), builtIn.text("applicationId"));
  // The game still reads the settings it was given.
  EXPECT_EQ(w.settings().text("adsAppId"), "from-settings");
}

TEST(WorldServices, TheSettingsChooseWhatMakeServicesBuilds) {
  const auto dir = freshFolder("chosen");
  struct Case {
    std::string probe;
    std::string remote;
    bool curl;
    const char* remoteKind;
  };
  // The remote text selects the kind: the word builtin, a file path or an https address. The probe
  // varies separately, so the address case also shows a network configuration next to a local
  // probe.
  for (const Case& c : {Case{"local", "builtin", false, "builtin"},
                        Case{"https://probe.invalid/", (dir / "remote.json").string(), true, "file"},
                        Case{"local", "https://config.invalid/values", false, "address"}}) {
    SCOPED_TRACE(c.probe + " " + c.remote);
    WorldOptions o;
    o.settings.set("dataFolder", dir.string());
    o.settings.set("probe", c.probe);
    o.settings.set("remoteConfig", c.remote);
    o.settings.set("adsAppId", std::string("app-1"));
    o.settings.set("adsInterstitialZone", std::string("zone-1"));
    o.settings.set("ads2AppId", std::string("app-2"));
    o.settings.set("language", std::string("Korean"));
    // Must come after the last set and before the move, while o.settings still holds the values
    // the maker is to work from.
    o.services = makeServices(o.settings);
    // Destroyed at the end of each pass, which frees the data folder. The next pass opens a store
    // on the same folder and would be refused if this one were still open.
    World w(std::move(o));
    auto* store = dynamic_cast<FileStore*>(&w.prefs());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->folder(), dir);
    EXPECT_EQ(dynamic_cast<CurlHttpProbe*>(&w.httpProbe()) != nullptr, c.curl);
    EXPECT_EQ(dynamic_cast<LocalHttpProbe*>(&w.httpProbe()) != nullptr, !c.curl);
    const std::string kind = dynamic_cast<RemoteConfigBuiltIn*>(&w.remoteConfig())   ? "builtin"
                             : dynamic_cast<RemoteConfigFile*>(&w.remoteConfig())    ? "file"
                             : dynamic_cast<RemoteConfigAddress*>(&w.remoteConfig()) ? "address"
                                                                                     : "other";
    EXPECT_EQ(kind, c.remoteKind);
    // The cast gives null for a configuration that keeps no cache file, and the path check is then
    // skipped.
    if (auto* cached = dynamic_cast<RemoteConfigCached*>(&w.remoteConfig())) {
      EXPECT_EQ(cached->cachePath(), (dir / "remote-config.cache.json").string());
    }
    EXPECT_EQ(w.adsFirst().appId(), "app-1");
    EXPECT_EQ(w.adsFirst().interstitialZone(), "zone-1");
    EXPECT_EQ(w.adsSecond().appId(), "app-2");
    EXPECT_EQ(w.app().systemLanguage(), SystemLanguage::Korean);
  }
  std::filesystem::remove_all(dir);
}

TEST(WorldServices, WhatTheMakerLeavesOutGetsAStandInAndTheGivenStoreIsKept) {
  auto store = std::make_unique<MemoryStore>();
  // Taken before the move empties store, to prove by address that the world uses this very object.
  PlainStore* given = store.get();
  ScriptedHttpProbe* probe = nullptr;
  WorldOptions o;
  o.store = std::move(store);
  // Captures given and probe by reference, so both must outlive the calls to this maker.
  o.services = [&](Services& s, const ServiceContext&) {
    EXPECT_EQ(s.store.get(), given);  // already in place: the maker leaves it
    auto p = std::make_shared<ScriptedHttpProbe>();
    probe = p.get();
    s.probe = p;
  };
  World w(std::move(o));
  EXPECT_EQ(&w.prefs(), given);
  EXPECT_EQ(&w.httpProbe(), probe);
  EXPECT_NE(dynamic_cast<RemoteConfigBuiltIn*>(&w.remoteConfig()), nullptr);
  // The stand-ins are the world's own: its frames stamp the networks' calls.
  w.runFrames(3);
  w.adsSecond().showSplash();
  // Stops the test on an empty list, where reading entry 0 below would be out of range.
  ASSERT_EQ(w.adsSecond().calls().calls().size(), 1u);
  EXPECT_EQ(w.adsSecond().calls().calls()[0].frame, 3);
}

// Counts the probes alive.
struct CountedProbe : ScriptedHttpProbe {
  // Keeps a reference to the test's own counter, so the counter must outlive the probes, including
  // those a world frees in its destructor.
  explicit CountedProbe(int& alive) : alive_(alive) { ++alive_; }
  ~CountedProbe() override { --alive_; }
  int& alive_;
};

TEST(WorldServices, AReplacedProbeIsFreedAtTheFrameEndOnceNothingReadsThroughIt) {
  int alive = 0;
  {
    World w;
    w.setHttpProbe(std::make_unique<CountedProbe>(alive));
    // Replaces the first counted probe, which stays alive because code in the running frame might
    // still read through it.
    w.setHttpProbe(std::make_unique<CountedProbe>(alive));
    EXPECT_EQ(alive, 2);  // the first one waits for the frame's end
    w.frame();
    EXPECT_EQ(alive, 1);
  }
  // The world owned the second probe and freed it when its scope ended.
  EXPECT_EQ(alive, 0);

  // A remote configuration read over the network keeps the probe it was made with.
  const auto dir = freshFolder("held-probe");
  WorldOptions o;
  o.settings.set("dataFolder", dir.string());
  o.settings.set("remoteConfig", std::string("https://config.invalid/values"));
  CountedProbe* first = nullptr;
  // Copies the settings into the closure, because o is moved into the world. The probe is put in
  // place before makeServices runs, so the remote configuration built there reads through it and
  // shares its ownership.
  o.services = [&, settings = o.settings](Services& s, const ServiceContext& c) {
    auto p = std::make_shared<CountedProbe>(alive);
    first = p.get();
    s.probe = p;
    makeServices(settings)(s, c);
  };
  auto w = std::make_unique<World>(std::move(o));
  // Queued on the first probe alone: the value 4 below can arrive only if the configuration still
  // reads through that one after the replacement.
  first->queueResponse(200, R"({"Vursion": 4})");
  w->setHttpProbe(std::make_unique<CountedProbe>(alive));
  w->frame();
  // Two remain after the frame's end: the first, held by the remote configuration, and its
  // replacement, held by the world.
  EXPECT_EQ(alive, 2);
  w->remoteConfig().fetch({}, {});
  EXPECT_EQ(first->urls().size(), 1u);
  // The fetched values are read after a further frame.
  w->frame();
  EXPECT_EQ(w->remoteConfig().getInt("Vursion", 0), 4);
  // Drops the last owner of the first probe, which is freed at once with no frame in between. The
  // pointer first must not be used from here on.
  w->setRemoteConfig(std::make_unique<RemoteConfigBuiltIn>(w->events()));
  EXPECT_EQ(alive, 1);
  // The world goes before its folder is removed, since its store has the folder open.
  w.reset();
  std::filesystem::remove_all(dir);
}

TEST(CurrentWorld, IsTheLatestMadeOrRunLiveWorldWhateverTheOrderOfDestruction) {
  // Whatever was current before the test, possibly null; it must be current again once the three
  // worlds are gone.
  World* const outside = World::current();
  // Three worlds made in turn, one of them then run, then destroyed in each order.
  std::vector<int> order{0, 1, 2};
  // The order starts sorted, so next_permutation visits all 6 orders; with 3 choices of run that
  // makes 18 rounds.
  do {
    // -1 runs none of them. World 2 is left out because it was made last and is current anyway.
    for (int run : {-1, 0, 1}) {
      SCOPED_TRACE("destroyed " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                   ", run " + std::to_string(run));
      std::vector<std::unique_ptr<World>> worlds(3);
      std::vector<World*> recent;  // the latest made or run last
      for (auto& w : worlds) {
        w = std::make_unique<World>();
        recent.push_back(w.get());
        EXPECT_EQ(World::current(), w.get());
      }
      if (run >= 0) {
        worlds[run]->frame();
        recent.erase(std::find(recent.begin(), recent.end(), worlds[run].get()));
        recent.push_back(worlds[run].get());
        EXPECT_EQ(World::current(), worlds[run].get());
      }
      // For example, with run 0 the list is 1, 2, 0: destroying 0 makes 2 current, then destroying
      // 1 changes nothing, and destroying 2 brings back the outside world.
      for (int i : order) {
        // Must precede the reset: afterwards get() returns null, the search finds nothing, and
        // erasing the end iterator is undefined.
        recent.erase(std::find(recent.begin(), recent.end(), worlds[i].get()));
        worlds[i].reset();
        EXPECT_EQ(World::current(), recent.empty() ? outside : recent.back());
      }
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(CurrentWorld, AWorldThatFailsToOpenIsNeverCurrent) {
  const auto dir = freshFolder("busy");
  World* const outside = World::current();
  {
    WorldOptions o;
    o.settings.set("dataFolder", dir.string());
    o.services = makeServices(o.settings);
    World first(std::move(o));
    WorldOptions again;
    // The settings in again stay at their defaults; the busy folder reaches the second world
    // through this maker.
    again.services = makeServices(first.settings());
    EXPECT_THROW(World second(std::move(again)), std::runtime_error);  // the folder is in use
    // The constructor that threw must leave the first world current, even though a newly made
    // world normally takes that place.
    EXPECT_EQ(World::current(), &first);
  }
  EXPECT_EQ(World::current(), outside);
  std::filesystem::remove_all(dir);
}

}  // namespace
