// The loading screen: fade out, clean up, fade in, background load with its
// progress label and bar, and the switch to the loaded scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "frontend/LoadingScreen.h"

using namespace engine;

namespace {

// The load is spread over this many frames: 1000 keeps it unfinished long enough for its progress
// to be read, 4 lets it end within a fraction of a second.
WorldOptions withLoadFrames(int frames) {
  WorldOptions o;
  o.settings.set("backgroundLoadFrames", frames);
  return o;
}

// A hidden loading screen with its fade image, panel, label, bar and camera,
// and a scene "Next" to load.
LoadingScreen* makeScreen(World& world) {
  world.registerScene("Next", {{"objects", nlohmann::json::array({{{"name", "arrived"}}})}});
  // Created hidden, so the references below are filled in before show() starts the screen.
  Object* root = world.createObject("LoadScreen", nullptr, false);
  auto* screen = root->addComponent<LoadingScreen>();
  screen->blk = world.createObject("blk", root)->addComponent<Image>();
  // A zero-length fade sets the alpha to 0 at once, the starting point for the half-way value of
  // 0.5 that the first test expects.
  screen->blk->crossFadeAlpha(0, 0);
  screen->LoadPanel = world.createObject("LoadPanel", root);
  screen->txt = world.createObject("txt", screen->LoadPanel.get())->addComponent<Text>();
  screen->circleBar = world.createObject("bar", screen->LoadPanel.get())->addComponent<Image>();
  screen->cam = world.createObject("cam", root);
  return screen;
}

struct LoadingFixture : ::testing::Test {
  // Members are built in this order, and screen and root each need the one before.
  World world{withLoadFrames(1000)};
  LoadingScreen* screen = makeScreen(world);
  Object* root = &screen->object();

  // The caller's contract: show, then name the scene in the same step.
  void begin(const std::string& scene) {
    root->show();
    screen->sceneName = scene;
  }
  std::string label() const { return screen->txt->text; }
  int errors(const std::string& s) { return world.log().count(LogLevel::Error, s); }
};

TEST_F(LoadingFixture, FadesCleansUpAndShowsProgressWithoutDecimals) {
  Object* a = world.createObject("a");
  Object* b = world.createObject("b");
  screen->destroyables = {a, b};
  Prefs::SetInt("Language", 2);
  begin("Next");
  EXPECT_FALSE(screen->LoadPanel->shown());
  EXPECT_FALSE(screen->cam->shown());

  world.runFrames(30);  // half-way through the fade out
  EXPECT_EQ(screen->l, 2);
  EXPECT_NEAR(screen->blk->fadeAlpha(), 0.5f, 0.05f);
  EXPECT_NE(world.find("a"), nullptr);
  EXPECT_FALSE(screen->cam->shown());

  world.runFrames(31);  // 1 s after the start
  // At half-fade "a" was still alive; the listed objects go only after the picture is covered, and
  // by then the camera and the panel are on.
  EXPECT_EQ(world.find("a"), nullptr);
  EXPECT_EQ(world.find("b"), nullptr);
  EXPECT_TRUE(screen->cam->shown());
  EXPECT_TRUE(screen->LoadPanel->shown());
  EXPECT_EQ(label(), "Loading : 0%");
  EXPECT_FLOAT_EQ(screen->circleBar->fillAmount(), 0.0f);
  EXPECT_LT(screen->blk->fadeAlpha(), 1.0f);  // fading back in while it loads

  while (screen->circleBar->fillAmount() < 0.5365f) world.frame();
  // The 1000 load frames move the fill by 0.001 each, so the loop stops on 0.537. The percentage
  // is cut, not rounded: 53.7 gives 53, in loadProgress as well as in the label.
  EXPECT_FLOAT_EQ(screen->circleBar->fillAmount(), 0.537f);
  EXPECT_EQ(screen->loadProgress, 53.0f);
  EXPECT_EQ(label(), "Loading : 53%");
  EXPECT_EQ(world.activeSceneName(), "");
  EXPECT_EQ(errors(""), 0);
}

TEST(LoadingScreen, WithNothingToDestroyItLoadsTheScene) {
  // The fixture's 1000 frames would outlast this test; with 4, the 1 s fade and the load both fit
  // into 1.2 s.
  World world{withLoadFrames(4)};
  LoadingScreen* screen = makeScreen(world);
  screen->object().show();
  screen->sceneName = "Next";
  world.runFor(1.2);
  EXPECT_EQ(world.activeSceneName(), "Next");
  EXPECT_NE(world.find("arrived"), nullptr);
  EXPECT_EQ(world.find("LoadScreen"), nullptr);
  EXPECT_EQ(world.log().count(LogLevel::Error, ""), 0);
}

TEST_F(LoadingFixture, AnUnknownSceneLeavesTheFirstLabelAndTheScene) {
  begin("Nowhere");
  world.runFor(3);
  EXPECT_EQ(label(), "Loading : 0%");
  EXPECT_TRUE(screen->LoadPanel->shown());
  // Three seconds go well beyond the 1 s fade, and a single error in that time shows that the load
  // is not tried again on each frame.
  EXPECT_EQ(errors("scene \"Nowhere\" cannot be loaded"), 1);
  EXPECT_NE(world.find("LoadScreen"), nullptr);
}

TEST_F(LoadingFixture, ItNeverDestroysItsOwnObjectOrAParent) {
  Object* holder = world.createObject("Holder");
  root->setParent(holder);
  Object* other = world.createObject("other");
  // The two refused entries, the parent and the screen's own object, stand on either side of an
  // ordinary one: a refusal must not end the pass, and each gives its own error.
  screen->destroyables = {holder, other, root};
  begin("Next");
  world.runFrames(62);
  EXPECT_EQ(world.find("other"), nullptr);
  EXPECT_NE(world.find("Holder"), nullptr);
  EXPECT_EQ(errors("which holds the loading screen"), 2);
  EXPECT_TRUE(screen->LoadPanel->shown());
}

}  // namespace
