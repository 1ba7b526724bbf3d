#include <gtest/gtest.h>

#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"

using namespace engine;

namespace {

class Advertising : public ::testing::Test {
 protected:
  // The world advances its frame in step 1 and delivers in step 3.
  void runFrame() {
    // The number goes up before delivery, so handlers see the frame their event was scheduled for.
    ++frame;
    queue.deliver(frame);
  }

  // Declared ahead of the networks, which hold the queue and read the frame; members are built in
  // this order and destroyed in reverse, so both outlive their users.
  int64_t frame = 0;
  EventQueue queue;
  AdvertisingFirstNetwork first{queue, "app0123456789abcdefgh", "zone0123456789abcdef", [this] { return frame; }};
  AdvertisingSecondNetwork second{"second-app", [this] { return frame; }};
};

TEST_F(Advertising, RecordsEachCallWithArgumentsAndFrame) {
  // Set by hand without delivering anything, since recording a call needs only the number.
  frame = 3;
  second.showSplash();
  first.configure(first.appId(), AdAppOptions{}, {first.interstitialZone()});
  first.onRequestFilled([](const AdInterstitial&) {});
  frame = 7;
  first.requestInterstitial(first.interstitialZone(), AdRequestOptions{false, false});
  first.show(AdInterstitial{4, "zone0123456789abcdef"});
  first.setAppOptions(AdAppOptions{AdOrientation::All, "0"});
  second.setUserConsent("pas", false, 1700000000123);
  second.showAd(AdMode::Automatic);
  // The answer is false until setBackPressResult() scripts another one.
  EXPECT_FALSE(second.onBackPressed());

  EXPECT_EQ(first.calls().texts(), (std::vector<std::string>{
                                       "configure(app0123456789abcdefgh, orientation=all consent=none, "
                                       "[zone0123456789abcdef])",
                                       "onRequestFilled(handler)",
                                       "requestInterstitial(zone0123456789abcdef, preShowPrompt=0 postShowPrompt=0)",
                                       "show(ad#4@zone0123456789abcdef)",
                                       "setAppOptions(orientation=all consent=0)",
                                   }));
  EXPECT_EQ(second.calls().texts(), (std::vector<std::string>{"showSplash()", "setUserConsent(pas, false, 1700000000123)",
                                                              "showAd(automatic, none)", "onBackPressed()"}));
  EXPECT_EQ(first.calls().calls()[0].frame, 3);
  EXPECT_EQ(first.calls().last("requestInterstitial")->frame, 7);
  EXPECT_EQ(first.calls().last("requestInterstitial")->args[0], "zone0123456789abcdef");
  EXPECT_EQ(second.calls().calls()[0].frame, 3);
  EXPECT_EQ(second.calls().count("showAd"), 1);

  second.setBackPressResult(true);
  EXPECT_TRUE(second.onBackPressed());
}

TEST_F(Advertising, ScriptedEventsReachTheirHandlersInTheScheduledFrameOnly) {
  std::vector<std::string> heard;
  // Puts the current frame in front of each entry, so one comparison checks the content, the order
  // and the time of delivery.
  auto note = [&](std::string what) { heard.push_back(std::to_string(frame) + " " + what); };
  first.onRequestFilled([&](const AdInterstitial& ad) { note("filled " + ad.text()); });
  first.onRequestFailed([&] { note("failed"); });
  first.onRequestFailedForZone([&](const std::string& zone) { note("failed for " + zone); });
  first.onOpened([&](const AdInterstitial& ad) { note("opened " + ad.text()); });
  first.onClosed([&](const AdInterstitial& ad) { note("closed " + ad.text()); });
  first.onExpiring([&](const AdInterstitial& ad) { note("expiring " + ad.text()); });
  first.onInAppPurchaseOffer([&](const AdInterstitial& ad, const std::string& product, int engagement) {
    note("offer " + ad.text() + " " + product + " " + std::to_string(engagement));
  });
  first.onCustomMessage([&](const std::string& type, const std::string& message) { note("message " + type + " " + message); });
  first.onRewardGranted([&](const std::string& zone, bool success, const std::string& name, int amount) {
    note("reward " + zone + " " + (success ? "yes" : "no") + " " + name + " " + std::to_string(amount));
  });

  // Numbers are given out from 1, hence the "ad#1" in the expected texts.
  AdInterstitial ad = first.makeInterstitial("z");
  // All nine events share frame 4, so they must arrive in the order they were scheduled.
  for (AdEvent e : {AdEvent::requestFilled(ad), AdEvent::requestFailed(), AdEvent::requestFailedForZone("z"),
                    AdEvent::opened(ad), AdEvent::closed(ad), AdEvent::expiring(ad),
                    AdEvent::inAppPurchaseOffer(ad, "coins", 2), AdEvent::customMessage("kind", "hello"),
                    AdEvent::rewardGranted("z", true, "gold", 5)})
    first.scheduleAt(4, e);
  first.scheduleAt(0, AdEvent::requestFailed());  // a past frame still waits for the next delivery

  runFrame();
  EXPECT_EQ(heard, (std::vector<std::string>{"1 failed"}));
  heard.clear();
  runFrame();
  runFrame();
  EXPECT_TRUE(heard.empty());
  runFrame();
  EXPECT_EQ(heard, (std::vector<std::string>{"4 filled ad#1@z", "4 failed", "4 failed for z", "4 opened ad#1@z",
                                             "4 closed ad#1@z", "4 expiring ad#1@z", "4 offer ad#1@z coins 2",
                                             "4 message kind hello", "4 reward z yes gold 5"}));
  // Counts the late event heard in frame 1 as well as the one in frame 4.
  EXPECT_EQ(first.events().count("requestFailed"), 2);
  EXPECT_EQ(first.events().last("rewardGranted")->frame, 4);
  EXPECT_EQ(first.events().last("rewardGranted")->text(), "rewardGranted(z, true, gold, 5)");
}

TEST_F(Advertising, RequestsGoUnansweredUnlessAnAnswerIsQueued) {
  std::vector<AdInterstitial> filled;
  int failed = 0;
  first.onRequestFilled([&](const AdInterstitial& ad) { filled.push_back(ad); });
  first.onRequestFailed([&] { ++failed; });

  first.requestInterstitial("z", {});
  for (int i = 0; i < 5; ++i) runFrame();
  EXPECT_TRUE(filled.empty());
  EXPECT_EQ(failed, 0);
  // An unanswered request leaves nothing waiting in the queue, so no late answer can turn up in a
  // later test step.
  EXPECT_EQ(queue.pending(), 0u);

  // The second number is the delay in frames. Answers are used up in the order they were queued,
  // one per request, whatever zone is asked for.
  first.queueRequestAnswer(true, 2);
  first.queueRequestAnswer(false, 1);
  first.queueRequestAnswer(true, 1);
  first.requestInterstitial("z", {});  // frame 5: filled in 7
  first.requestInterstitial("z", {});  // failed in 6
  first.requestInterstitial("y", {});  // filled in 6
  // Delivers frame 6, where the second and third requests are answered. The first, with its delay
  // of 2, follows in frame 7, so answers may overtake one another.
  runFrame();
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].zone, "y");
  runFrame();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[1].zone, "z");
  EXPECT_NE(filled[0].id, filled[1].id);
}

TEST_F(Advertising, SubscribingAgainReplacesTheHandler) {
  int oldCalls = 0, newCalls = 0;
  first.onExpiring([&](const AdInterstitial&) { ++oldCalls; });
  first.onExpiring([&](const AdInterstitial&) { ++newCalls; });
  first.scheduleAt(1, AdEvent::expiring(first.makeInterstitial("z")));
  first.scheduleAt(1, AdEvent::closed(first.makeInterstitial("z")));  // nobody listens
  runFrame();
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
  // An event is logged even when it has no handler, and a replaced handler does not cause a second
  // entry.
  EXPECT_EQ(first.events().texts(), (std::vector<std::string>{"expiring(ad#1@z)", "closed(ad#2@z)"}));
}

// Queued events can outlast their network, here destroyed at the end of the inner block. The queue
// must cope without reaching into the dead object.
TEST(AdvertisingLifetime, EventsQueuedForADestroyedNetworkDoNothing) {
  EventQueue queue;
  bool heard = false;
  {
    AdvertisingFirstNetwork first(queue, "a", "z");
    first.onRequestFailed([&] { heard = true; });
    first.scheduleAt(1, AdEvent::requestFailed());
  }
  // The event still counts as delivered, although its handler is not called.
  EXPECT_EQ(queue.deliver(1), 1);
  EXPECT_FALSE(heard);
}

}  // namespace
