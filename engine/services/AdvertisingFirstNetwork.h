#pragma once
// Recording stand-in for the first advertising network (interstitials by
// zone, consent through application options). Every call is recorded with
// its arguments and frame. The network answers nothing by itself: a test
// schedules events, or queues answers to coming requests, and each is
// delivered through the event queue to the handler subscribed for its kind
// at delivery. Subscribing again replaces that kind's handler, so configuring
// twice never doubles a reaction.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventQueue.h"
#include "engine/services/AdvertisingEvent.h"
#include "engine/services/AdvertisingLog.h"

namespace engine {

class AdvertisingFirstNetwork {
 public:
  using AdHandler = std::function<void(const AdInterstitial& ad)>;
  using ZoneHandler = std::function<void(const std::string& zone)>;
  using OfferHandler = std::function<void(const AdInterstitial& ad, const std::string& productId, int engagement)>;
  using MessageHandler = std::function<void(const std::string& type, const std::string& message)>;
  using RewardHandler =
      std::function<void(const std::string& zone, bool success, const std::string& rewardName, int amount)>;

  // Without a frame source, calls are stamped with the queue's frame.
  AdvertisingFirstNetwork(EventQueue& queue, std::string appId, std::string interstitialZone,
                          std::function<int64_t()> frame = {});
  ~AdvertisingFirstNetwork();
  AdvertisingFirstNetwork(const AdvertisingFirstNetwork&) = delete;
  AdvertisingFirstNetwork& operator=(const AdvertisingFirstNetwork&) = delete;

  // The identifiers the game configures the network with.
  const std::string& appId() const { return appId_; }
  const std::string& interstitialZone() const { return interstitialZone_; }

  // Calls the game makes.
  void configure(const std::string& appId, const AdAppOptions& options, const std::vector<std::string>& zones);
  void setAppOptions(const AdAppOptions& options);
  void requestInterstitial(const std::string& zone, const AdRequestOptions& options);
  void show(const AdInterstitial& ad);

  // Event subscriptions.
  void onRequestFilled(AdHandler handler);
  void onRequestFailed(std::function<void()> handler);
  void onRequestFailedForZone(ZoneHandler handler);
  void onOpened(AdHandler handler);
  void onClosed(AdHandler handler);
  void onExpiring(AdHandler handler);
  void onInAppPurchaseOffer(OfferHandler handler);
  void onCustomMessage(MessageHandler handler);
  void onRewardGranted(RewardHandler handler);

  // Scripting for tests.
  // A new interstitial handle with a fresh id.
  AdInterstitial makeInterstitial(const std::string& zone);
  // Delivered at that frame's event step (never before the next frame).
  void scheduleAt(int64_t frame, AdEvent event);
  // The next request is answered `delayFrames` frames after its own frame:
  // filled with a new handle for the requested zone, or failed (the
  // no-argument failure).
  void queueRequestAnswer(bool filled, int64_t delayFrames = 1);

  const AdvertisingLog& calls() const { return calls_; }
  // Events as delivered, stamped with the delivery frame; an event with no
  // handler subscribed is recorded too.
  const AdvertisingLog& events() const { return events_; }

 private:
  struct RequestAnswer {
    bool filled;
    int64_t delayFrames;
  };
  void deliver(const AdEvent& event);
  void subscribed(const char* name, bool set);
  int64_t frame() const;

  EventQueue& queue_;
  std::string appId_;
  std::string interstitialZone_;
  std::function<int64_t()> frame_;
  AdvertisingLog calls_;
  AdvertisingLog events_;
  std::deque<RequestAnswer> answers_;
  int64_t nextAdId_ = 1;

  AdHandler requestFilled_, opened_, closed_, expiring_;
  std::function<void()> requestFailed_;
  ZoneHandler requestFailedForZone_;
  OfferHandler inAppPurchaseOffer_;
  MessageHandler customMessage_;
  RewardHandler rewardGranted_;

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
