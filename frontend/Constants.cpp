/*
 * Reads both identifiers from the settings on first use and keeps them in the current World's
 * class state.
 */
#include "frontend/Constants.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
struct ConstantsState {
  bool loaded = false;
  std::string AppID;
  std::string Interstitial;
};

// Returns a reference into that state, so later changes to the settings are not seen.
ConstantsState& loaded() {
  engine::World* world = engine::World::current();
  auto& s = world->classState<ConstantsState>();
  if (!s.loaded) {
    s.AppID = world->settings().text("adsAppId");
    s.Interstitial = world->settings().text("adsInterstitialZone");
    // Set last, so if a read throws, the next call reads again.
    s.loaded = true;
  }
  return s;
}
}  // namespace

const std::string& Constants::AppID() {
  return loaded().AppID;
}

const std::string& Constants::Interstitial() {
  return loaded().Interstitial;
}

void Constants::Describe(engine::ClassDef<Constants>& d) {
  (void)d;
}

ENGINE_CLASS(Constants)
