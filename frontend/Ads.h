#pragma once
// The one door to both advertising networks: every other component calls its
// static operations. The first network serves interstitials (and videos, the
// same request); the second shows the launch splash, stands in when the first
// cannot fill, and shows the back-press advertisement.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdvertisingTypes.h"

class Ads : public engine::Component {
  ENGINE_COMPONENT(Ads)
 public:
  // Run-wide state: the last delivered interstitial and the nine handlers
  // subscribed to the first network, each made once.
  struct State {
    std::optional<engine::AdInterstitial> Ad;
    std::function<void(const engine::AdInterstitial&)> onFilled;
    std::function<void()> onFailed;
    std::function<void(const std::string&)> onFailedForZone;
    std::function<void(const engine::AdInterstitial&)> onOpened;
    std::function<void(const engine::AdInterstitial&)> onClosed;
    std::function<void(const engine::AdInterstitial&)> onExpiring;
    std::function<void(const engine::AdInterstitial&, const std::string&, int)> onOffer;
    std::function<void(const std::string&, const std::string&)> onMessage;
    std::function<void(const std::string&, bool, const std::string&, int)> onReward;
  };

  // The interstitial the first network last delivered, or none.
  static std::optional<engine::AdInterstitial>& Ad();

  // Whether the player has answered the consent question ("gdpr" stored).
  // Until then nothing is shown or requested.
  static bool ConsentAnswered();

  // Passes a stored consent answer to both networks and shows the splash
  // (no splash without an answer), configures the first network and
  // subscribes to its events.
  static void Config();
  // Requests an interstitial, shown when it arrives.
  static void Interstitial();
  // The same request as Interstitial().
  static void Video();
  // Consent given: both networks and the stored "gdpr".
  static void YesGDPR();
  // Consent refused: both networks and the stored "gdpr".
  static void NoGDPR();
  // The second network's default interstitial.
  static void Fallback_();
  // The second network's back-press advertisement; the application keeps running.
  static void QUIT();

  static void Describe(engine::ClassDef<Ads>& d);

 private:
  static State& state();
  // Records a consent answer with both networks and in the plain store.
  static void Consent(bool given);
  // The consent answer to both networks, nothing stored.
  static void TellNetworks(bool given);
};
