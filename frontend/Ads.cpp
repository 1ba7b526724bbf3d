/*
 * Routes advertising calls through static functions whose state lives in the current World, so
 * callers need no Ads object. Config passes on consent, configures the first network and
 * subscribes the handlers. A later request then ends either in onFilled, which shows the
 * advertisement, or in onFailed, which turns to the second network. Interstitial, Fallback_ and
 * QUIT each return early while no consent answer is stored.
 */
#include "frontend/Ads.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "frontend/Constants.h"

namespace {
// Needs a current world, since the pointer is dereferenced at once.
engine::World& adsWorld() {
  return *engine::World::current();
}
}  // namespace

Ads::State& Ads::state() {
  return adsWorld().classState<State>();
}

std::optional<engine::AdInterstitial>& Ads::Ad() {
  return state().Ad;
}

// Tests only that the key exists, so a refusal stored as "0" also counts as answered.
bool Ads::ConsentAnswered() {
  return Prefs::HasKey("gdpr");
}

void Ads::Config() {
  engine::World& w = adsWorld();
  // Both networks learn a stored answer before anything is shown; without
  // one there is no splash (the boot gate asks first).
  engine::AdAppOptions options;
  if (ConsentAnswered()) {
    const std::string stored = Prefs::GetString("gdpr");
    if (stored != "1" && stored != "0")
      w.log().warning("Ads.Config: stored \"gdpr\" is \"" + stored + "\", not \"1\" or \"0\"; taken as refused");
    // Only the exact text "1" means consent; "0" and "true" both give false.
    const bool given = stored == "1";
    TellNetworks(given);
    options.consent = given ? "1" : "0";
    w.adsSecond().showSplash();
  }

  options.orientation = engine::AdOrientation::All;
  engine::AdvertisingFirstNetwork& first = w.adsFirst();
  // Without a stored answer options.consent keeps its default here, and TellNetworks sends the
  // real answer later through setAppOptions.
  first.configure(Constants::AppID(), options, {Constants::Interstitial()});

  // Each handler is made once per run, so configuring again reuses it.
  State& s = state();
  if (!s.onFilled)
    s.onFilled = [](const engine::AdInterstitial& ad) {
      // Stored before showing, so Ad() already returns this advertisement while show runs.
      Ad() = ad;
      adsWorld().adsFirst().show(ad);
    };
  if (!s.onFailed) s.onFailed = [] { Fallback_(); };
  // The empty bodies keep these handlers callable; calling a std::function without a target throws
  // std::bad_function_call.
  if (!s.onFailedForZone) s.onFailedForZone = [](const std::string&) {};
  if (!s.onOpened) s.onOpened = [](const engine::AdInterstitial&) {};
  if (!s.onClosed) s.onClosed = [](const engine::AdInterstitial&) {};
  // Drops the stored advertisement once it expires, so Ad() no longer hands it out.
  if (!s.onExpiring) s.onExpiring = [](const engine::AdInterstitial&) { Ad().reset(); };
  if (!s.onOffer) s.onOffer = [](const engine::AdInterstitial&, const std::string&, int) {};
  if (!s.onMessage) s.onMessage = [](const std::string&, const std::string&) {};
  if (!s.onReward) s.onReward = [](const std::string&, bool, const std::string&, int) {};

  first.onRequestFilled(s.onFilled);
  first.onRequestFailed(s.onFailed);
  first.onRequestFailedForZone(s.onFailedForZone);
  first.onOpened(s.onOpened);
  first.onClosed(s.onClosed);
  first.onExpiring(s.onExpiring);
  first.onInAppPurchaseOffer(s.onOffer);
  first.onCustomMessage(s.onMessage);
  first.onRewardGranted(s.onReward);
}

// Only sends the request. What follows happens in the handlers, so Config must have subscribed
// them first.
void Ads::Interstitial() {
  if (!ConsentAnswered()) return;
  engine::AdRequestOptions options;
  options.preShowPrompt = false;
  options.postShowPrompt = false;
  adsWorld().adsFirst().requestInterstitial(Constants::Interstitial(), options);
}

void Ads::Video() {
  Interstitial();
}

void Ads::YesGDPR() {
  Consent(true);
}

void Ads::NoGDPR() {
  Consent(false);
}

// The key is written last, so code that waits for "gdpr", as Init::Gate does, goes on only after
// both networks have been told.
void Ads::Consent(bool given) {
  TellNetworks(given);
  Prefs::SetString("gdpr", given ? "1" : "0");
}

void Ads::TellNetworks(bool given) {
  engine::World& w = adsWorld();
  w.adsSecond().setUserConsent("pas", given, w.wallClockMs());
  engine::AdAppOptions options;
  options.consent = given ? "1" : "0";
  w.adsFirst().setAppOptions(options);
}

void Ads::Fallback_() {
  if (!ConsentAnswered()) return;
  adsWorld().adsSecond().showAd(engine::AdMode::Automatic, std::nullopt);
}

void Ads::QUIT() {
  if (!ConsentAnswered()) return;
  (void)adsWorld().adsSecond().onBackPressed();
}

void Ads::Describe(engine::ClassDef<Ads>& d) {
  (void)d;
}

ENGINE_CLASS(Ads)
