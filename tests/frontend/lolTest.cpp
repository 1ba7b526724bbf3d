// The toy scene from content: counter, cube drop, repeating interstitial, quit.
#include <gtest/gtest.h>

#include <vector>

#include "creatures/Prefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/ui/Widgets.h"
#include "frontend/lol.h"

using namespace engine;

namespace {

struct ToyScene : ::testing::Test {
  World world;
  lol* toy = nullptr;

  ToyScene() {
    Prefs::SetString("gdpr", "1");  // the boot gate asks before the toy scene opens
    world.loadScene("lol");
    toy = world.findComponent<lol>();
  }
  // Runs after each test of this fixture, so an error logged at any point of the scene fails the
  // test even when its own checks pass.
  void TearDown() override {
    for (const auto& line : world.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  // The frame after the click is needed for what the scene updates per frame, such as the
  // counter's text.
  void click(const char* button) {
    world.find("Canvas")->child(button)->getComponent<Button>()->click();
    world.frame();
  }
  int requests() { return world.adsFirst().calls().count("requestInterstitial"); }
};

TEST_F(ToyScene, CounterShowsTenAndStopsAtZero) {
  ASSERT_NE(toy, nullptr);
  world.frame();
  EXPECT_EQ(toy->czAmount->text, "10");
  // One click more than the ten available: the eleventh must not take the amount below zero.
  for (int n = 0; n < 11; ++n) click("ThrowButton");
  EXPECT_EQ(toy->amount, 0.0f);
  EXPECT_EQ(toy->czAmount->text, "0");
  // Set directly to check the number format: a whole amount shows no decimals, a fractional one
  // keeps them.
  toy->amount = 2.5f;
  world.frame();
  EXPECT_EQ(toy->czAmount->text, "2.5");
}

TEST_F(ToyScene, CraftDropsACubeBesideTheMainCamera) {
  Vec3 camera = world.find("Main Camera")->position();
  click("CraftButton");
  click("CraftButton");
  std::vector<Object*> cubes;
  for (Object* o : world.objects())
    if (o->name() == "Cube") cubes.push_back(o);
  ASSERT_EQ(cubes.size(), 2u);
  for (Object* cube : cubes) {
    Vec3 p = cube->position();
    EXPECT_FLOAT_EQ(p.x, camera.x + 1);
    EXPECT_FLOAT_EQ(p.y, camera.y);
    EXPECT_FLOAT_EQ(p.z, camera.z);
    EXPECT_EQ(cube->eulerAngles(), Vec3(0, 0, 0));
  }
}

TEST_F(ToyScene, InterstitialAtTenSecondsThenEveryFifty) {
  std::vector<float> at;
  int seen = 0;
  // Notes the time of a frame in which the request count changed. Over 120 s that gives 10, 10 +
  // 50 = 60 and 110; the next would fall at 160, past the end. The tolerance of 0.02 s is a little
  // over one frame.
  while (world.time() < 120) {
    world.frame();
    if (requests() != seen) {
      seen = requests();
      at.push_back(world.time());
    }
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 10, 0.02);
  EXPECT_NEAR(at[1], 60, 0.02);
  EXPECT_NEAR(at[2], 110, 0.02);
}

TEST_F(ToyScene, QuitAsksForAnInterstitialAndQuits) {
  click("QuitButton");
  EXPECT_EQ(requests(), 1);
  EXPECT_TRUE(world.app().quitRequested());
}

}  // namespace
