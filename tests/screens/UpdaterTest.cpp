/*
 * Tests the market screen's Updater: the gold counter and the switch between two sub-panels.
 * CountTo() is a routine handed to start(), which writes the first value at once and then advances
 * with world time, so the tests run frames and compare the number with its text.
 */
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "screens/Updater.h"

using namespace engine;

namespace {

struct Mart : screentest::ScreenWorld {
  Updater* mart = nullptr;
  Mart() {
    Object* screen = world.createObject("MarketScreen", nullptr, false);
    mart = screen->addComponent<Updater>();
    mart->goldTxt.reset(world.createObject("Gold", screen)->addComponent<Text>());
    mart->One.reset(world.createObject("One", screen));
    mart->Two.reset(world.createObject("Two", screen));
    screen->show();
    frames(1);
  }
  std::string gold() { return mart->goldTxt->text; }
};

TEST_F(Mart, CreationFindsTheHolder) { EXPECT_EQ(mart->ui.get(), ui); }

TEST_F(Mart, CountUpStartsAtTheOldValueAndLandsExactlyOnTarget) {
  mart->start(mart->CountTo(100));
  EXPECT_EQ(gold(), "0");
  frames(25);
  EXPECT_NEAR(mart->curValue, 50, 1);
  frames(24);
  // After 49 frames the count must still be short of its target; three more bring it there
  // exactly, with no overshoot.
  EXPECT_LT(mart->curValue, 100);
  frames(3);
  EXPECT_EQ(mart->curValue, 100);
  EXPECT_EQ(gold(), "100");
}

TEST_F(Mart, CountCutsTowardZero) {
  struct Case {
    int from, to;
    int64_t frameTicks;
    int afterOneFrame;
  };
  // Each first step is the distance times frame time over 2.5 seconds. From 100 to 0 in 0.01 s
  // that is 0.4, giving 99.6, cut to 99. In the last case -0.8 becomes 0, where rounding down
  // would give -1.
  const Case cases[] = {
      {100, 0, kTicksPerSecond / 100, 99},  // 99.6
      {0, 100, kTicksPerSecond / 50, 0},    // 0.8
      {0, -100, kTicksPerSecond / 50, 0},   // -0.8
  };
  for (const Case& c : cases) {
    mart->duration = 2.5f;
    mart->curValue = c.from;
    mart->start(mart->CountTo(c.to));
    EXPECT_EQ(gold(), std::to_string(c.from));
    world.frame(c.frameTicks);
    EXPECT_EQ(mart->curValue, c.afterOneFrame) << c.from << " to " << c.to;
    EXPECT_EQ(gold(), std::to_string(c.afterOneFrame));
    frames(130);
    EXPECT_EQ(gold(), std::to_string(c.to));
  }
}

TEST_F(Mart, CountWithoutDurationJumpsAtOnce) {
  for (float d : {0.0f, -1.0f}) {
    mart->duration = d;
    mart->curValue = 3;
    mart->start(mart->CountTo(40));
    // No frame has run, so a zero or negative duration must finish inside start().
    EXPECT_EQ(mart->curValue, 40);
    EXPECT_EQ(gold(), "40");
  }
}

TEST_F(Mart, SwitchShowsOneSubPanel) {
  mart->Switch(2);
  EXPECT_FALSE(mart->One->shown());
  EXPECT_TRUE(mart->Two->shown());
  // Numbers other than 1 and 2 leave the shown sub-panel as it is.
  mart->Switch(3);
  mart->Switch(0);
  EXPECT_FALSE(mart->One->shown());
  EXPECT_TRUE(mart->Two->shown());
  mart->Switch(1);
  EXPECT_TRUE(mart->One->shown());
  EXPECT_FALSE(mart->Two->shown());
}

}  // namespace
