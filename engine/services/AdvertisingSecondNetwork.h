#pragma once
// Recording stand-in for the second advertising network (splash, default
// interstitial, back-press advertisement, time-stamped consent). Every call is
// recorded with its arguments and frame; it shows nothing and sends no events.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/services/AdvertisingLog.h"
#include "engine/services/AdvertisingTypes.h"

namespace engine {

class AdvertisingSecondNetwork {
 public:
  AdvertisingSecondNetwork(std::string appId, std::function<int64_t()> frame);

  const std::string& appId() const { return appId_; }

  // Calls the game makes.
  // With the network's default splash settings.
  void showSplash();
  // Consent of a type ("pas"), given or refused, at a time in ms since 1970 UTC.
  void setUserConsent(const std::string& type, bool granted, int64_t timestampMs);
  void showAd(AdMode mode, const std::optional<std::string>& tag = std::nullopt);
  // Returns whether the network showed its exit advertisement; false unless a
  // test sets it.
  bool onBackPressed();

  void setBackPressResult(bool shown) { backPressResult_ = shown; }
  const AdvertisingLog& calls() const { return calls_; }

 private:
  std::string appId_;
  AdvertisingLog calls_;
  bool backPressResult_ = false;
};

}  // namespace engine
