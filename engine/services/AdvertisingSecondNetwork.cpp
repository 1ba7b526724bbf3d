/*
 * Logs each call with its arguments as text and does nothing further; among the logged calls only
 * onBackPressed() returns something, the value last given to setBackPressResult().
 */
#include "engine/services/AdvertisingSecondNetwork.h"

namespace engine {

AdvertisingSecondNetwork::AdvertisingSecondNetwork(std::string appId, std::function<int64_t()> frame)
    : appId_(std::move(appId)), calls_(std::move(frame)) {}

void AdvertisingSecondNetwork::showSplash() { calls_.record("showSplash"); }

void AdvertisingSecondNetwork::setUserConsent(const std::string& type, bool granted, int64_t timestampMs) {
  calls_.record("setUserConsent", {type, granted ? "true" : "false", std::to_string(timestampMs)});
}

void AdvertisingSecondNetwork::showAd(AdMode mode, const std::optional<std::string>& tag) {
  // A missing tag is logged as a word, so a video request without one reads "showAd(video, none)".
  calls_.record("showAd", {toString(mode), tag.value_or("none")});
}

bool AdvertisingSecondNetwork::onBackPressed() {
  calls_.record("onBackPressed");
  return backPressResult_;
}

}  // namespace engine
