// The advertising facade against the two recording networks, the first
// network's identifiers, the silent ad-prompt volume and the kill zone's call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Prefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/ui/Widgets.h"
#include "frontend/AdPromptTrigger.h"
#include "frontend/Ads.h"
#include "frontend/Constants.h"
#include "world/UIHolder.h"

using namespace engine;

namespace {

// Drives the static advertising calls and reads back what the two networks recorded. What happens
// depends on the answer stored under "gdpr" and on the request answers and events queued on the
// first network, which arrive only when a frame runs. The static calls act on the world built
// last, so a test that makes its own world must read that world's logs and not the fixture's.
// `world` must stay declared above `first` and `second`, whose initialisers use it. The prompt
// tests at the end use a separate stage.
struct AdsWorld : ::testing::Test {
  World world;
  AdvertisingFirstNetwork& first = world.adsFirst();
  AdvertisingSecondNetwork& second = world.adsSecond();

  int calls(const AdvertisingLog& log, const std::string& name) { return log.count(name); }
  // Gives the arguments of the latest call only. The "<no call>" entry keeps a call that never
  // happened apart from one made without arguments, and makes the failure message readable.
  std::vector<std::string> args(const AdvertisingLog& log, const std::string& name) {
    const AdvertisingCall* c = log.last(name);
    return c ? c->args : std::vector<std::string>{"<no call>"};
  }
};

TEST_F(AdsWorld, ConstantsComeFromTheSettings) {
  Settings s;
  s.set("adsAppId", std::string("app0123456789abcdefgh"));
  s.set("adsInterstitialZone", std::string("zone0123456789abcdef"));
  // Built while the fixture's world still exists; the constants must follow the settings of this
  // newer one.
  World custom(WorldOptions{.settings = s});
  EXPECT_EQ(Constants::AppID(), "app0123456789abcdefgh");
  EXPECT_EQ(Constants::Interstitial(), "zone0123456789abcdef");
}

TEST_F(AdsWorld, WithoutAConsentAnswerNothingIsShownOrRequested) {
  Ads::Config();
  EXPECT_EQ(calls(second.calls(), "showSplash"), 0);
  EXPECT_EQ(calls(second.calls(), "setUserConsent"), 0);
  EXPECT_EQ(calls(first.calls(), "setAppOptions"), 0);
  // The first network is configured even without an answer, with "consent=none" in its options,
  // while the second is left alone entirely.
  EXPECT_EQ(args(first.calls(), "configure"),
            (std::vector<std::string>{Constants::AppID(), "orientation=all consent=none",
                                      "[" + Constants::Interstitial() + "]"}));
  for (const char* kind : {"onRequestFilled", "onRequestFailed", "onRequestFailedForZone", "onOpened", "onClosed",
                           "onExpiring", "onInAppPurchaseOffer", "onCustomMessage", "onRewardGranted"})
    EXPECT_EQ(args(first.calls(), kind), std::vector<std::string>{"handler"}) << kind;

  // A filled answer is waiting, so a request that slipped through would also lead to a "show" once
  // the frame runs.
  first.queueRequestAnswer(true, 1);
  Ads::Interstitial();
  Ads::Video();
  Ads::Fallback_();
  Ads::QUIT();
  world.frame();
  EXPECT_EQ(calls(first.calls(), "requestInterstitial"), 0);
  EXPECT_EQ(calls(first.calls(), "show"), 0);
  EXPECT_EQ(calls(second.calls(), "showAd"), 0);
  EXPECT_EQ(calls(second.calls(), "onBackPressed"), 0);
  // Asking for advertisements must not create the key: its absence means "not answered yet", which
  // is different from a stored refusal.
  EXPECT_FALSE(Prefs::HasKey("gdpr"));
}

TEST_F(AdsWorld, ConfigPassesTheStoredAnswerToBothNetworksBeforeTheSplash) {
  struct Case {
    const char* stored;
    const char* flag;
    const char* consent;
  };
  // Anything but "1" is taken as a refusal.
  for (const Case& c : {Case{"0", "false", "0"}, Case{"1", "true", "1"}, Case{"yes", "false", "0"}}) {
    SCOPED_TRACE(c.stored);
    World fresh;
    Prefs::SetString("gdpr", c.stored);
    // The consent call carries the clock's value as text, so the clock is fixed to make the
    // arguments comparable.
    fresh.setWallClock([] { return int64_t{1700000000123}; });
    Ads::Config();
    const AdvertisingLog& firstCalls = fresh.adsFirst().calls();
    const AdvertisingLog& secondCalls = fresh.adsSecond().calls();
    ASSERT_EQ(secondCalls.count("showSplash"), 1);
    ASSERT_EQ(secondCalls.count("setUserConsent"), 1);
    EXPECT_EQ(secondCalls.last("setUserConsent")->args, (std::vector<std::string>{"pas", c.flag, "1700000000123"}));
    EXPECT_EQ(firstCalls.last("setAppOptions")->args,
              std::vector<std::string>{std::string("orientation=all consent=") + c.consent});
    // Consent first, then the splash.
    const auto& order = secondCalls.calls();
    EXPECT_EQ(order.front().name, "setUserConsent");
    EXPECT_EQ(order.back().name, "showSplash");
    // The options must reach the first network before it is configured; `configure` then repeats
    // the same consent in its own options.
    EXPECT_EQ(firstCalls.calls().front().name, "setAppOptions");
    EXPECT_EQ(firstCalls.last("configure")->args[1], std::string("orientation=all consent=") + c.consent);
    EXPECT_EQ(Prefs::GetString("gdpr"), c.stored);  // nothing rewritten
  }
}

TEST_F(AdsWorld, EachFilledRequestIsShownAsItArrivesAndExpiryOnlyClearsIt) {
  Prefs::SetString("gdpr", "1");
  Ads::Config();
  // The second argument is the delay in frames: the first advertisement arrives one frame after
  // its request and the second after two, so each arrival can be checked by itself.
  first.queueRequestAnswer(true, 1);
  first.queueRequestAnswer(true, 2);
  Ads::Interstitial();
  Ads::Video();
  ASSERT_EQ(calls(first.calls(), "requestInterstitial"), 2);
  EXPECT_EQ(args(first.calls(), "requestInterstitial"),
            (std::vector<std::string>{Constants::Interstitial(), "preShowPrompt=0 postShowPrompt=0"}));
  EXPECT_FALSE(Ads::Ad().has_value());

  world.frame();
  ASSERT_TRUE(Ads::Ad().has_value());
  // A copy, because the next arrival replaces the current advertisement and its id is still needed
  // for the comparison.
  AdInterstitial one = *Ads::Ad();
  EXPECT_EQ(args(first.calls(), "show"), std::vector<std::string>{one.text()});
  world.frame();
  ASSERT_TRUE(Ads::Ad().has_value());
  EXPECT_NE(Ads::Ad()->id, one.id);
  EXPECT_EQ(calls(first.calls(), "show"), 2);

  // Expiry empties the current advertisement and nothing more: the counts of requests and shows
  // stay at 2, so no replacement is asked for.
  first.scheduleAt(world.frameCount() + 1, AdEvent::expiring(*Ads::Ad()));
  world.frame();
  EXPECT_FALSE(Ads::Ad().has_value());
  EXPECT_EQ(calls(first.calls(), "requestInterstitial"), 2);
  EXPECT_EQ(calls(first.calls(), "show"), 2);
}

TEST_F(AdsWorld, AFailedRequestFallsBackToTheSecondNetworkOnce) {
  // A refusal still counts as an answer, so requests go out; only a missing answer holds them
  // back.
  Prefs::SetString("gdpr", "0");
  Ads::Config();
  Ads::Config();  // configuring again must not double the reaction
  first.queueRequestAnswer(false, 1);
  Ads::Interstitial();
  world.frame();
  EXPECT_EQ(calls(second.calls(), "showAd"), 1);
  EXPECT_EQ(args(second.calls(), "showAd"), (std::vector<std::string>{"automatic", "none"}));
  EXPECT_FALSE(Ads::Ad().has_value());
  EXPECT_EQ(calls(first.calls(), "show"), 0);
}

TEST_F(AdsWorld, TheOtherEventsChangeNothing) {
  Ads::Config();
  AdInterstitial ad = first.makeInterstitial(Constants::Interstitial());
  // All six events fall on the same next frame, so a single `frame` call delivers them.
  int64_t f = world.frameCount() + 1;
  first.scheduleAt(f, AdEvent::requestFailedForZone(Constants::Interstitial()));
  first.scheduleAt(f, AdEvent::opened(ad));
  first.scheduleAt(f, AdEvent::closed(ad));
  first.scheduleAt(f, AdEvent::inAppPurchaseOffer(ad, "gems", 1));
  first.scheduleAt(f, AdEvent::customMessage("t", "m"));
  first.scheduleAt(f, AdEvent::rewardGranted(Constants::Interstitial(), true, "coins", 5));
  world.frame();
  // Proves that the events were delivered, so the unchanged state below is not just due to nothing
  // having arrived.
  EXPECT_EQ(first.events().calls().size(), 6u);
  EXPECT_FALSE(Ads::Ad().has_value());
  EXPECT_EQ(calls(first.calls(), "show"), 0);
  EXPECT_EQ(calls(second.calls(), "showAd"), 0);
}

TEST_F(AdsWorld, TheLastConsentAnswerWinsEverywhere) {
  world.setWallClock([] { return int64_t{1700000000123}; });
  Ads::YesGDPR();
  EXPECT_EQ(Prefs::GetString("gdpr"), "1");
  EXPECT_EQ(args(second.calls(), "setUserConsent"), (std::vector<std::string>{"pas", "true", "1700000000123"}));
  EXPECT_EQ(args(first.calls(), "setAppOptions"), std::vector<std::string>{"orientation=all consent=1"});

  // The second answer replaces the stored one and is passed to both networks again; each check
  // reads the latest call, so it sees the refusal and not the earlier consent.
  Ads::NoGDPR();
  EXPECT_EQ(Prefs::GetString("gdpr"), "0");
  EXPECT_EQ(args(second.calls(), "setUserConsent"), (std::vector<std::string>{"pas", "false", "1700000000123"}));
  EXPECT_EQ(args(first.calls(), "setAppOptions"), std::vector<std::string>{"orientation=all consent=0"});
}

TEST_F(AdsWorld, BackPressAdvertisementLeavesTheApplicationRunning) {
  Prefs::SetString("gdpr", "1");
  // When the second network's back press answers true, the application is not asked to quit.
  second.setBackPressResult(true);
  Ads::QUIT();
  EXPECT_EQ(calls(second.calls(), "onBackPressed"), 1);
  EXPECT_FALSE(world.app().quitRequested());
}

// A guide line on a heads-up holder and an ad-prompt volume, in a world of its own.
struct PromptStage {
  World world;
  UIHolder* ui = nullptr;
  AdPromptTrigger* trigger = nullptr;

  // The order matters. The language is stored and the canvas is filled while hidden, so the holder
  // already has its guide line when shown. The trigger comes last because it has its language and
  // holder as soon as it is created. The guide itself stays hidden until a line is needed.
  explicit PromptStage(int language) {
    Prefs::SetInt("Language", language);
    Object* canvas = world.createObject("Canvas", nullptr, false);
    ui = canvas->addComponent<UIHolder>();
    ui->GuiderText.reset(world.createObject("Guide", canvas, false)->addComponent<Text>());
    canvas->show();
    trigger = world.createObject("AdVolume")->addComponent<AdPromptTrigger>();
  }
};

TEST(AdPrompt, FailRequestShowsTheLineForThreeSecondsInTheStoredLanguage) {
  struct Case {
    int language;
    std::string line;
  };
  // Language 3 has no line of its own: the guide still appears for its three seconds, but with the
  // text it had before.
  for (const Case& c : {Case{1, "No video for now, come back later."},
                        Case{2, "No hay video por ahora, vuelva más tarde."}, Case{3, "kept"}}) {
    SCOPED_TRACE(c.language);
    PromptStage stage(c.language);
    EXPECT_EQ(stage.trigger->l, c.language);
    EXPECT_EQ(stage.trigger->ui.get(), stage.ui);
    Text& guide = *stage.ui->GuiderText;
    guide.text = "kept";
    // Runs as far as its first wait before returning, so the line is visible without a frame.
    stage.trigger->start(stage.trigger->FailRequest());
    EXPECT_TRUE(guide.object().shown());
    EXPECT_EQ(guide.text, c.line);
    // The two runs bracket the three seconds: still shown at 2.9 s, gone by 3.1 s.
    stage.world.runFor(2.9);
    EXPECT_TRUE(guide.object().shown());
    stage.world.runFor(0.2);
    EXPECT_FALSE(guide.object().shown());
  }
}

TEST(AdPrompt, RequestButtonAsksForNothing) {
  PromptStage stage(1);
  stage.world.invoke(*stage.trigger, "RequestAd");
  // A few frames give a delayed request or line time to appear. Nothing has configured the
  // networks in this world, so both logs must be completely empty.
  stage.world.runFrames(3);
  EXPECT_TRUE(stage.world.adsFirst().calls().calls().empty());
  EXPECT_TRUE(stage.world.adsSecond().calls().calls().empty());
  EXPECT_FALSE(stage.ui->GuiderText->object().shown());
}

}  // namespace
