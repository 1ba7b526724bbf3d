// The boot scene from content: network probe, consent, remote wait and the
// three routes, with a scripted probe and remote configuration.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/services/RemoteConfigScripted.h"
#include "engine/services/ScriptedHttpProbe.h"
#include "engine/ui/Widgets.h"
#include "frontend/Fade.h"
#include "frontend/Init.h"

using namespace engine;

namespace {

// Stands in for the "Assets" template's keeper: it keeps its object across scenes.
class KeptAssets : public Component {
  ENGINE_COMPONENT(KeptAssets)
 public:
  void Awake() override { world().keep(&object()); }
  static void Describe(ClassDef<KeptAssets>&) {}
};

}  // namespace

ENGINE_CLASS(KeptAssets)
// Named by this file's scenes: registered with the program's classes before main.
[[maybe_unused]] const bool kKeptAssetsListed = (engine::Registry::instance().add<KeptAssets>(), true);

namespace {

using Answer = RemoteConfigScripted::Answer;

struct BootStage {
  World world;
  ScriptedHttpProbe* probe = nullptr;
  RemoteConfigScripted* remote = nullptr;
  Ref<Init> init;

  BootStage() {
    auto p = std::make_unique<ScriptedHttpProbe>();
    probe = p.get();
    world.setHttpProbe(std::move(p));
    auto r = std::make_unique<RemoteConfigScripted>(world.events());
    remote = r.get();
    world.setRemoteConfig(std::move(r));
    for (const char* scene : {"Menu", "New"})
      world.registerScene(scene, {{"objects", nlohmann::json::array({{{"name", std::string(scene) + "Root"}}})}});
    world.registerTemplate("Assets", {{"name", "Assets"}, {"components", {{{"class", "KeptAssets"}}}}});
  }

  // Every handler ran to its end: nothing was logged as an error.
  ~BootStage() {
    for (const auto& line : world.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }

  // Loads the boot scene with a probe answer and, unless told otherwise, a
  // fresh remote answer carrying `vursion` (absent when negative).
  void boot(int vursion, bool consentStored = true, int probeStatus = 200) {
    if (consentStored) Prefs::SetString("gdpr", "1");
    probe->queueResponse(probeStatus, "<html>");
    if (vursion != kNoAnswer) {
      Answer a;
      if (vursion >= 0) a.values = {{"Vursion", vursion}};
      remote->queueAnswer(a);
    }
    world.loadScene("Boot");
    init = world.findComponent<Init>();
    ASSERT_TRUE(init.isSet());
  }
  static constexpr int kNoAnswer = -100;

  Object* canvasChild(const std::string& path) { return world.find("Canvas")->child(path); }
  void click(const std::string& path) {
    canvasChild(path)->getComponent<Button>()->click();
    world.frame();
  }
  // Runs frames until the active scene changes; the scaled time of that frame, or -1.
  double runUntilSceneLeft(double limit) {
    const std::string from = world.activeSceneName();
    while (world.time() < limit) {
      world.frame();
      if (world.activeSceneName() != from) return world.time();
    }
    return -1;
  }
};

struct Boot : ::testing::Test, BootStage {};

TEST_F(Boot, SetsTheFrameRateAndAsksForTheRemoteSwitchOnce) {
  world.app().setTargetFrameRate(30);
  boot(1);
  EXPECT_EQ(world.app().targetFrameRate(), 60);
  ASSERT_EQ(remote->fetches().size(), 1u);
  EXPECT_TRUE(remote->fetches()[0].userAttributes.empty());
  EXPECT_TRUE(remote->fetches()[0].appAttributes.empty());
  world.frame();
  EXPECT_EQ(world.adsSecond().calls().count("showSplash"), 1);
  EXPECT_EQ(world.adsFirst().calls().count("configure"), 1);
  ASSERT_EQ(probe->urls().size(), 1u);
  EXPECT_EQ(probe->urls()[0], world.probeAddress());
}

TEST(BootCases, AFailedProbeStopsTheLaunchUntilQuit) {
  struct Case {
    const char* what;
    bool transportFailure;
    int status;
    bool consentStored;
  };
  for (const Case& c : {Case{"no connection", true, 0, false}, Case{"299", false, 299, true},
                        Case{"500", false, 500, false}, Case{"199", false, 199, true}}) {
    SCOPED_TRACE(c.what);
    BootStage local;
    if (c.consentStored) Prefs::SetString("gdpr", "0");
    if (c.transportFailure)
      local.probe->queueFailure("could not resolve host");
    else
      local.probe->queueResponse(c.status, "<html>");
    local.remote->queueAnswer(Answer{.values = {{"Vursion", 0}}});
    local.world.loadScene("Boot");
    local.world.runFor(10);
    EXPECT_EQ(local.world.activeSceneName(), "Boot");
    EXPECT_TRUE(local.canvasChild("FailedInternet")->shown());
    EXPECT_FALSE(local.canvasChild("Gdpr")->shown());
    EXPECT_EQ(local.probe->urls().size(), 1u);

    local.click("FailedInternet/QuitButton");
    EXPECT_TRUE(local.world.app().quitRequested());
    // Before the first consent answer no advertisement is asked for.
    EXPECT_EQ(local.world.adsFirst().calls().count("requestInterstitial"), c.consentStored ? 1 : 0);
  }
}

TEST_F(Boot, ProbeTextIsEightyCharactersOnEveryGoodStatus) {
  boot(BootStage::kNoAnswer);
  world.frame();  // the gate's own probe
  const std::string longBody(200, 'a');
  probe->queueResponse(200, "");
  probe->queueResponse(298, "hello");
  probe->queueResponse(200, longBody);
  probe->queueResponse(299, "hello");
  EXPECT_EQ(init->GetHtmlFromUri("http://x"), std::string(80, '\0'));
  EXPECT_EQ(init->GetHtmlFromUri("http://x"), "hello" + std::string(75, '\0'));
  EXPECT_EQ(init->GetHtmlFromUri("http://x"), longBody.substr(0, 80));
  EXPECT_EQ(init->GetHtmlFromUri("http://x"), "");
  EXPECT_EQ(init->GetHtmlFromUri("http://x"), "");  // nothing queued: a failure
  probe->queueResponse(200, "");
  EXPECT_TRUE(init->InternetConnected());
}

TEST(BootCases, ConsentPanelHoldsTheLaunchUntilAnswered) {
  struct Case {
    const char* button;
    const char* stored;
  };
  for (const Case& c : {Case{"Gdpr/Agree", "1"}, Case{"Gdpr/Decline", "0"}}) {
    SCOPED_TRACE(c.button);
    BootStage local;
    local.boot(0, /*consentStored=*/false);
    local.world.runFor(3);  // the fresh answer came in meanwhile
    EXPECT_TRUE(local.init->updatedFromServer);
    EXPECT_TRUE(local.canvasChild("Gdpr")->shown());
    EXPECT_FALSE(local.init->playedB4);

    // First launch: nothing shown or requested before the answer.
    const AdvertisingLog& first = local.world.adsFirst().calls();
    const AdvertisingLog& second = local.world.adsSecond().calls();
    EXPECT_EQ(second.count("showSplash"), 0);
    EXPECT_EQ(second.count("showAd"), 0);
    EXPECT_EQ(first.count("requestInterstitial"), 0);
    EXPECT_EQ(first.count("show"), 0);
    EXPECT_EQ(second.count("setUserConsent"), 0);

    local.click(c.button);
    EXPECT_EQ(Prefs::GetString("gdpr"), c.stored);
    EXPECT_FALSE(local.canvasChild("Gdpr")->shown());
    EXPECT_EQ(local.world.adsSecond().calls().count("setUserConsent"), 1);
    double clicked = local.world.time();
    double opened = local.runUntilSceneLeft(clicked + 10);
    EXPECT_EQ(local.world.activeSceneName(), "lol");
    EXPECT_NEAR(opened - clicked, 5.0, 0.02);
  }
}

TEST_F(Boot, AStoredRefusalReachesBothNetworksBeforeTheSplash) {
  Prefs::SetString("gdpr", "0");
  boot(1, /*consentStored=*/false);
  world.frame();
  const std::vector<std::string> second = world.adsSecond().calls().texts();
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].rfind("setUserConsent(pas, false", 0), 0u) << second[0];
  EXPECT_EQ(second[1], "showSplash()");
  const std::vector<std::string> first = world.adsFirst().calls().texts();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0], "setAppOptions(orientation=all consent=0)");
  EXPECT_EQ(first[1].rfind("configure(", 0), 0u) << first[1];
  EXPECT_FALSE(canvasChild("Gdpr")->shown());
}

TEST_F(Boot, StoredConsentNeverShowsThePanel) {
  boot(1);
  for (int n = 0; n < 5; ++n) {
    world.frame();
    EXPECT_FALSE(canvasChild("Gdpr")->shown());
  }
  EXPECT_TRUE(init->playedB4);
}

// Kept as it is on purpose: without a fresh answer the gate waits for ever.
// After 15 seconds its label reads "restart"; only a fresh answer, however
// late, lets the launch go on.
TEST(BootCases, WithoutAFreshAnswerTheGateWaitsForEver) {
  struct Case {
    int origin;
    const char* line;
  };
  for (const Case& c : {Case{RemoteConfig::kOriginCached, "using cached values from a previous session."},
                        Case{RemoteConfig::kOriginDefaults, "using default values."}}) {
    SCOPED_TRACE(c.origin);
    BootStage local;
    local.remote->queueAnswer(Answer{.origin = c.origin, .values = {{"Vursion", 2}}});
    local.boot(BootStage::kNoAnswer);
    local.world.runFor(14.9);
    EXPECT_EQ(local.world.log().count(LogLevel::Info, c.line), 1);
    EXPECT_NE(local.init->txt->text, "restart");
    local.world.runFor(0.2);
    EXPECT_EQ(local.init->txt->text, "restart");
    local.world.runFor(60);
    EXPECT_EQ(local.world.activeSceneName(), "Boot");
    EXPECT_FALSE(local.init->updatedFromServer);
    EXPECT_EQ(Init::Vursion(), 0);

    // A late fresh answer still releases the gate.
    local.remote->answerNow(Answer{.values = {{"Vursion", 0}}});
    local.world.runFor(0.1);
    EXPECT_TRUE(local.init->updatedFromServer);
    EXPECT_EQ(local.world.log().count(LogLevel::Info, "Vursion:0"), 1);
  }
}

TEST_F(Boot, SwitchAbsentFromTheFreshAnswerOpensTheToySceneAfterFiveSeconds) {
  boot(-1);
  double opened = runUntilSceneLeft(20);
  EXPECT_EQ(world.activeSceneName(), "lol");
  EXPECT_EQ(Init::Vursion(), 0);
  EXPECT_GE(opened, 5.0);
  EXPECT_LT(opened, 5.1);
  EXPECT_EQ(world.log().count(LogLevel::Info, "New settings loaded this session; update values accordingly."), 1);
}

TEST(BootCases, PromotionPanelStaysItsTimeOrThreeSecondsAfterTheVideo) {
  struct Case {
    const char* what;
    float tapAtLeft;  // tap when this much wait is left; 0 for no tap
    double expected;
  };
  for (const Case& c : {Case{"no tap", 0, 60.0}, Case{"tap with 40 s left", 40, 23.0},
                        Case{"tap with 2 s left", 2, 60.0}}) {
    SCOPED_TRACE(c.what);
    BootStage local;
    local.boot(2);
    local.world.runFrames(3);
    EXPECT_TRUE(local.canvasChild("Udube")->shown());
    if (c.tapAtLeft > 0) {
      while (local.init->timeToWait > c.tapAtLeft) local.world.frame();
      local.click("Udube/Video");
      EXPECT_EQ(local.world.app().openedURLs().size(), 1u);
      EXPECT_EQ(local.world.app().openedURLs()[0], local.world.settings().text("videoLink"));
    }
    double opened = local.runUntilSceneLeft(100);
    EXPECT_EQ(local.world.activeSceneName(), "lol");
    EXPECT_NEAR(opened, c.expected, 0.1);
  }
}

TEST(BootCases, GameRouteLoadsAssetsOnceAndOpensMenuOrPrologue) {
  struct Case {
    int played;
    int safe;  // the menu has opened before
    const char* scene;
    Color tint;
  };
  // After the menu has shown the prologue's results it stores "Played" 0; the
  // next launch still opens the menu.
  for (const Case& c : {Case{0, 0, "New", Color::red()}, Case{0, 1, "Menu", Color::blue()},
                        Case{1, 0, "Menu", Color::blue()}, Case{7, 1, "Menu", Color::blue()}}) {
    SCOPED_TRACE(std::string(c.scene) + " played " + std::to_string(c.played) + " safe " + std::to_string(c.safe));
    BootStage local;
    Prefs::SetInt("Played", c.played);
    Prefs::SetInt("Safe", c.safe);
    local.boot(1);
    Object* blkObject = local.canvasChild("BLK");
    Image* blk = blkObject->getComponent<Image>();
    Image* bar = local.init->bar.get();
    EXPECT_FALSE(blkObject->getComponent<Fade>()->enabled());
    local.world.runFrames(2);
    ASSERT_TRUE(local.canvasChild("Loading")->shown());
    EXPECT_TRUE(blkObject->getComponent<Fade>()->enabled());

    // Read each frame while the boot scene stands; it is gone after the switch.
    float lastFill = -1, blkAlpha = 1;
    Color tint = Color::white();
    int frames = 0;
    while (local.world.activeSceneName() == "Boot" && frames < 100) {
      EXPECT_GE(bar->fillAmount(), lastFill);
      lastFill = bar->fillAmount();
      EXPECT_EQ(local.init->loadProgress, std::trunc(lastFill * 100));
      blkAlpha = blk->fadeAlpha();
      tint = bar->fadeTint();
      local.world.frame();
      ++frames;
    }
    EXPECT_EQ(local.world.activeSceneName(), c.scene);
    EXPECT_LT(blkAlpha, 1.0f);
    // The bar turned part of the way toward its colour, its alpha untouched.
    EXPECT_FLOAT_EQ(tint.a, 1.0f);
    for (auto [seen, target] : {std::pair{tint.r, c.tint.r}, {tint.g, c.tint.g}, {tint.b, c.tint.b}}) {
      if (target == 1.0f)
        EXPECT_FLOAT_EQ(seen, 1.0f);
      else
        EXPECT_LT(seen, 1.0f);
    }
    int assets = 0;
    for (Object* o : local.world.objects()) assets += o->name() == "Assets";
    EXPECT_EQ(assets, 1);
  }
}

}  // namespace
