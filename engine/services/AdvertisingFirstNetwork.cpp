/*
 * Plays the network's side of a conversation that a test scripts. Calls from the game go into one
 * log; events travel through scheduleAt() and the event queue to deliver(), which logs them in a
 * second one and runs the subscribed handler. A request draws on the answers queued beforehand, so
 * queueRequestAnswer() has to come before the requestInterstitial() it is meant for. Both logs
 * take their stamps from the same frame().
 */
#include "engine/services/AdvertisingFirstNetwork.h"

namespace engine {

// The logs hold lambdas over `this` and ask for the frame at each record, not now. Since the class
// cannot be copied, the captured pointer keeps naming the object that owns the logs.
AdvertisingFirstNetwork::AdvertisingFirstNetwork(EventQueue& queue, std::string appId, std::string interstitialZone,
                                                 std::function<int64_t()> frame)
    : queue_(queue),
      appId_(std::move(appId)),
      interstitialZone_(std::move(interstitialZone)),
      frame_(std::move(frame)),
      calls_([this] { return this->frame(); }),
      events_([this] { return this->frame(); }) {}

AdvertisingFirstNetwork::~AdvertisingFirstNetwork() = default;

int64_t AdvertisingFirstNetwork::frame() const { return frame_ ? frame_() : queue_.frame(); }

void AdvertisingFirstNetwork::configure(const std::string& appId, const AdAppOptions& options,
                                        const std::vector<std::string>& zones) {
  // Zones a and b become "[a, b]", and no zones "[]". The appId passed here is only logged;
  // appId() still returns the constructor's.
  std::string list = "[";
  for (size_t i = 0; i < zones.size(); ++i) list += (i ? ", " : "") + zones[i];
  calls_.record("configure", {appId, options.text(), list + "]"});
}

void AdvertisingFirstNetwork::setAppOptions(const AdAppOptions& options) {
  calls_.record("setAppOptions", {options.text()});
}

void AdvertisingFirstNetwork::requestInterstitial(const std::string& zone, const AdRequestOptions& options) {
  calls_.record("requestInterstitial", {zone, options.text()});
  // With no answer queued the request is just logged, and a test can still send an event through
  // scheduleAt().
  if (answers_.empty()) return;
  // Answers are used up first in, first out, one per request, whatever zone is asked for.
  RequestAnswer a = answers_.front();
  answers_.pop_front();
  // A request at frame 10 with a delay of 3 is scheduled for frame 13. Only a filled answer makes
  // a handle, so a failed one uses up no id.
  scheduleAt(frame() + a.delayFrames, a.filled ? AdEvent::requestFilled(makeInterstitial(zone))
                                                      : AdEvent::requestFailed());
}

void AdvertisingFirstNetwork::show(const AdInterstitial& ad) { calls_.record("show", {ad.text()}); }

// Each subscriber calls this before moving its handler away, because a moved-from std::function no
// longer tells reliably whether it was set. An empty handler logs "none" and ends the
// subscription.
void AdvertisingFirstNetwork::subscribed(const char* name, bool set) {
  calls_.record(name, {set ? "handler" : "none"});
}

void AdvertisingFirstNetwork::onRequestFilled(AdHandler h) {
  subscribed("onRequestFilled", bool(h));
  requestFilled_ = std::move(h);
}
void AdvertisingFirstNetwork::onRequestFailed(std::function<void()> h) {
  subscribed("onRequestFailed", bool(h));
  requestFailed_ = std::move(h);
}
void AdvertisingFirstNetwork::onRequestFailedForZone(ZoneHandler h) {
  subscribed("onRequestFailedForZone", bool(h));
  requestFailedForZone_ = std::move(h);
}
void AdvertisingFirstNetwork::onOpened(AdHandler h) {
  subscribed("onOpened", bool(h));
  opened_ = std::move(h);
}
void AdvertisingFirstNetwork::onClosed(AdHandler h) {
  subscribed("onClosed", bool(h));
  closed_ = std::move(h);
}
void AdvertisingFirstNetwork::onExpiring(AdHandler h) {
  subscribed("onExpiring", bool(h));
  expiring_ = std::move(h);
}
void AdvertisingFirstNetwork::onInAppPurchaseOffer(OfferHandler h) {
  subscribed("onInAppPurchaseOffer", bool(h));
  inAppPurchaseOffer_ = std::move(h);
}
void AdvertisingFirstNetwork::onCustomMessage(MessageHandler h) {
  subscribed("onCustomMessage", bool(h));
  customMessage_ = std::move(h);
}
void AdvertisingFirstNetwork::onRewardGranted(RewardHandler h) {
  subscribed("onRewardGranted", bool(h));
  rewardGranted_ = std::move(h);
}

// Ids start at 1 and rise by one, so they never equal the 0 of a default AdInterstitial.
AdInterstitial AdvertisingFirstNetwork::makeInterstitial(const std::string& zone) {
  return AdInterstitial{nextAdId_++, zone};
}

void AdvertisingFirstNetwork::scheduleAt(int64_t frame, AdEvent event) {
  // The queue may outlive this object. alive_ is its sole owning pointer, so the weak copy expires
  // with the object and the pending event is dropped before `this` is used.
  std::weak_ptr<int> alive = alive_;
  queue_.postAt(frame, [this, alive, event = std::move(event)] {
    if (!alive.expired()) deliver(event);
  });
}

void AdvertisingFirstNetwork::queueRequestAnswer(bool filled, int64_t delayFrames) {
  answers_.push_back({filled, delayFrames});
}

void AdvertisingFirstNetwork::deliver(const AdEvent& e) {
  // Logged before the handler runs, so a handler that reads events() already finds its own event
  // there.
  events_.record(toString(e.kind), e.args());
  // Handlers are copied first: one may subscribe a replacement while it runs.
  switch (e.kind) {
    case AdEventKind::RequestFilled:
      if (auto h = requestFilled_) h(e.ad);
      break;
    case AdEventKind::RequestFailed:
      if (auto h = requestFailed_) h();
      break;
    case AdEventKind::RequestFailedForZone:
      if (auto h = requestFailedForZone_) h(e.zone);
      break;
    case AdEventKind::Opened:
      if (auto h = opened_) h(e.ad);
      break;
    case AdEventKind::Closed:
      if (auto h = closed_) h(e.ad);
      break;
    case AdEventKind::Expiring:
      if (auto h = expiring_) h(e.ad);
      break;
    case AdEventKind::InAppPurchaseOffer:
      if (auto h = inAppPurchaseOffer_) h(e.ad, e.productId, e.engagement);
      break;
    case AdEventKind::CustomMessage:
      if (auto h = customMessage_) h(e.type, e.message);
      break;
    case AdEventKind::RewardGranted:
      if (auto h = rewardGranted_) h(e.zone, e.success, e.rewardName, e.amount);
      break;
  }
}

}  // namespace engine
