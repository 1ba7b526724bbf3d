// The walking figure's schedule and walk.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "frontend/ScreenOne.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct Figure : ::testing::Test {
  World world{testsupport::memoryStore()};
  Object* guy = nullptr;
  ScreenOne* screen = nullptr;

  void SetUp() override {
    guy = world.createObject("Guy");
    guy->setPosition(Vec3(1, 0, 2));
    guy->setEulerAngles(Vec3(0, 90, 0));  // facing +x
    Object* host = world.createObject("Screen", nullptr, false);
    screen = host->addComponent<ScreenOne>();
    screen->guyAnim = guy;
    host->show();
  }
};

TEST_F(Figure, WalksOnItsScheduleFromTheRecordedStart) {
  EXPECT_TRUE(nearlyEqual(screen->oP, Vec3(1, 0, 2)));
  // Shown before the schedule hides it: it walks from the first frame.
  world.runFor(1);
  EXPECT_NEAR(guy->position().x, 6, 0.1);
  EXPECT_NEAR(guy->position().z, 2, 1e-4);

  // (time after the schedule began, shown, x when shown)
  struct Row {
    double at;
    bool shown;
    float x;
  };
  const Row rows[] = {{5.5, true, 1 + 2.5f}, {24.9, true, 1 + 99.5f}, {25.5, false, 0},
                      {45.5, true, 1 + 2.5f}, {55.5, false, 0},       {90, false, 0}};
  for (const Row& r : rows) {
    world.runFor(r.at - world.time());
    EXPECT_EQ(guy->shown(), r.shown) << r.at;
    if (r.shown) {
      EXPECT_NEAR(guy->position().x, r.x, 0.2) << r.at;
    }
  }
  // Hidden, it stays where it stopped.
  const Vec3 stopped = guy->position();
  world.runFor(2);
  EXPECT_TRUE(nearlyEqual(guy->position(), stopped));
}

TEST_F(Figure, EachShowingStartsTheScheduleAgain) {
  world.runFor(5.5);
  screen->object().hide();  // ends the running schedule
  EXPECT_TRUE(guy->shown());
  screen->object().show();
  world.runFor(21);  // the first schedule would have hidden it at 25 s
  EXPECT_TRUE(guy->shown());
  world.runFor(5);
  EXPECT_FALSE(guy->shown());
}

}  // namespace
