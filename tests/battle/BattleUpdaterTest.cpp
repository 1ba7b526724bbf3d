// The gold count-up and the inert buy handler.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleUpdater.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

using testsupport::kFrame50;

// The updater writes the amount it shows into goldTxt, so SetUp gives it a text before a test
// starts a count.
struct Gold : ::testing::Test {
  World world;
  BattleUpdater* updater = world.createObject("Updater")->addComponent<BattleUpdater>();
  void SetUp() override { updater->goldTxt = world.createObject("Gold")->addComponent<Text>(); }
};

TEST_F(Gold, CountsLinearlyWithTruncationAndLandsOnTheTarget) {
  updater->curValue = 10;
  updater->start(updater->CountTo(110));
  // start runs the count up to its first wait, so the old amount is on show before a frame has
  // passed.
  EXPECT_EQ(updater->goldTxt->text, "10");
  int last = 10;
  for (int i = 0; i < 49; ++i) {
    world.frame(kFrame50);
    EXPECT_GE(updater->curValue, last);
    last = updater->curValue;
  }
  EXPECT_LT(updater->curValue, 110);
  // Each frame covers 0.02 of the way, so 49 frames give 10 + 100 * 0.98 = 108. The bound is 107
  // because a sum just under 108 truncates to it.
  EXPECT_GE(updater->curValue, 107);
  // The summed frame times reach the duration after 50 or 51 frames.
  for (int i = 0; i < 2 && updater->goldTxt->text != "110"; ++i) world.frame(kFrame50);
  EXPECT_EQ(updater->curValue, 110);
  EXPECT_EQ(updater->goldTxt->text, "110");

  world.frame(kFrame50);
  updater->start(updater->CountTo(100));  // counting down
  world.frame(kFrame50);
  EXPECT_EQ(updater->curValue, 109);  // 110 - 10 * 0.02 = 109.8, truncated
}

TEST_F(Gold, NoDurationShowsTheTargetAtOnceAndBuyChangesNothing) {
  updater->duration = 0;
  updater->start(updater->CountTo(42));
  // No frame is run here: with no duration the target has to be written within start itself.
  EXPECT_EQ(updater->goldTxt->text, "42");
  for (const char* item : {"Potion", "Super Potion", "ePotion", "mxPotion", "other"}) updater->Buy(item);
  EXPECT_EQ(updater->curValue, 42);
}

}  // namespace
