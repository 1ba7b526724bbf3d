/*
 * Builds scripted advertising events and turns them into text for the log. Each factory sets the
 * kind and the fields that belong to it, leaving the others at their defaults. args() later picks
 * the same fields by kind, so a factory and its case there must change together.
 */
#include "engine/services/AdvertisingEvent.h"

namespace engine {

const char* toString(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::RequestFilled: return "requestFilled";
    case AdEventKind::RequestFailed: return "requestFailed";
    case AdEventKind::RequestFailedForZone: return "requestFailedForZone";
    case AdEventKind::Opened: return "opened";
    case AdEventKind::Closed: return "closed";
    case AdEventKind::Expiring: return "expiring";
    case AdEventKind::InAppPurchaseOffer: return "inAppPurchaseOffer";
    case AdEventKind::CustomMessage: return "customMessage";
    case AdEventKind::RewardGranted: return "rewardGranted";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "?";
}

namespace {
// Shared by the factories whose event carries an ad; the offer factory adds its own two fields to
// the result.
AdEvent withAd(AdEventKind kind, AdInterstitial ad) {
  AdEvent e;
  e.kind = kind;
  e.ad = std::move(ad);
  return e;
}
}  // namespace

AdEvent AdEvent::requestFilled(AdInterstitial ad) { return withAd(AdEventKind::RequestFilled, std::move(ad)); }
// Relies on RequestFailed being the default kind in AdEvent; another default there would change
// what this returns.
AdEvent AdEvent::requestFailed() { return AdEvent{}; }
AdEvent AdEvent::requestFailedForZone(std::string zone) {
  AdEvent e;
  e.kind = AdEventKind::RequestFailedForZone;
  e.zone = std::move(zone);
  return e;
}
AdEvent AdEvent::opened(AdInterstitial ad) { return withAd(AdEventKind::Opened, std::move(ad)); }
AdEvent AdEvent::closed(AdInterstitial ad) { return withAd(AdEventKind::Closed, std::move(ad)); }
AdEvent AdEvent::expiring(AdInterstitial ad) { return withAd(AdEventKind::Expiring, std::move(ad)); }
AdEvent AdEvent::inAppPurchaseOffer(AdInterstitial ad, std::string productId, int engagement) {
  AdEvent e = withAd(AdEventKind::InAppPurchaseOffer, std::move(ad));
  e.productId = std::move(productId);
  e.engagement = engagement;
  return e;
}
AdEvent AdEvent::customMessage(std::string type, std::string message) {
  AdEvent e;
  e.kind = AdEventKind::CustomMessage;
  e.type = std::move(type);
  e.message = std::move(message);
  return e;
}
AdEvent AdEvent::rewardGranted(std::string zone, bool success, std::string rewardName, int amount) {
  AdEvent e;
  e.kind = AdEventKind::RewardGranted;
  e.zone = std::move(zone);
  e.success = success;
  e.rewardName = std::move(rewardName);
  e.amount = amount;
  return e;
}

// The order matches the parameters of the factories and of the network's handlers. A reward of 5
// coins in zone z that succeeded gives {"z", "true", "coins", "5"}.
std::vector<std::string> AdEvent::args() const {
  switch (kind) {
    case AdEventKind::RequestFailed: return {};
    case AdEventKind::RequestFailedForZone: return {zone};
    case AdEventKind::InAppPurchaseOffer: return {ad.text(), productId, std::to_string(engagement)};
    case AdEventKind::CustomMessage: return {type, message};
    case AdEventKind::RewardGranted: return {zone, success ? "true" : "false", rewardName, std::to_string(amount)};
    // Covers the filled, opened, closed and expiring events. A new kind without a case of its own
    // would land here and log its ad, even a default one, which reads "ad#0@".
    default: return {ad.text()};
  }
}

}  // namespace engine
