// Waiting out seconds minus one, and nothing else.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/FeedTextDestroy.h"

namespace {

using testsupport::kFrame50;

// Checks that the component waits one second less than its setting and then leaves its object in
// place.
TEST(FeedTextDestroy, WaitsSecondsMinusOneAndLeavesItsObject) {
  engine::World world;
  engine::Object* o = world.createObject("Feed", nullptr, false);
  o->addComponent<FeedTextDestroy>()->seconds = 2;
  o->show();
  // With seconds = 2 the wait is 1 s, counted from the first frame, so it ends in frame 51, not
  // 50.
  testsupport::frames(world, 50);
  EXPECT_EQ(world.scheduler().runningSequences(), 1u);
  world.frame(kFrame50);
  EXPECT_EQ(world.scheduler().runningSequences(), 0u);
  EXPECT_TRUE(o->shown());
  EXPECT_EQ(world.find("Feed"), o);
}

}  // namespace
