#pragma once
// An event of the first advertising network, as a test scripts it.
#include <string>
#include <vector>

#include "engine/services/AdvertisingTypes.h"

namespace engine {

enum class AdEventKind {
  RequestFilled,         // ad
  RequestFailed,         // nothing
  RequestFailedForZone,  // zone
  Opened,                // ad
  Closed,                // ad
  Expiring,              // ad
  InAppPurchaseOffer,    // ad, productId, engagement
  CustomMessage,         // type, message
  RewardGranted,         // zone, success, rewardName, amount
};
const char* toString(AdEventKind kind);

struct AdEvent {
  AdEventKind kind = AdEventKind::RequestFailed;
  AdInterstitial ad;
  std::string zone;
  std::string productId;
  int engagement = 0;
  std::string type;
  std::string message;
  bool success = false;
  std::string rewardName;
  int amount = 0;

  static AdEvent requestFilled(AdInterstitial ad);
  static AdEvent requestFailed();
  static AdEvent requestFailedForZone(std::string zone);
  static AdEvent opened(AdInterstitial ad);
  static AdEvent closed(AdInterstitial ad);
  static AdEvent expiring(AdInterstitial ad);
  static AdEvent inAppPurchaseOffer(AdInterstitial ad, std::string productId, int engagement);
  static AdEvent customMessage(std::string type, std::string message);
  static AdEvent rewardGranted(std::string zone, bool success, std::string rewardName, int amount);

  // The event's arguments as texts: {"ad#1@zone"} for requestFilled.
  std::vector<std::string> args() const;
};

}  // namespace engine
