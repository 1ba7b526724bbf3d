// Showing a group of objects after a delay.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/WaitTurnOn.h"

namespace {

using testsupport::kFrame50;

// The destroyed object's entry stays in the list when the delay ends, and it must be passed over
// without an error so that b after it is shown. The 0.5 s equal 25 frames, and the group appears
// on the 26th.
TEST(WaitTurnOn, ShowsEveryObjectAfterSecsSkippingRemovedOnes) {
  engine::World world;
  engine::Object* a = world.createObject("A", nullptr, false);
  engine::Object* b = world.createObject("B", nullptr, false);
  engine::Object* gone = world.createObject("Gone", nullptr, false);
  auto* w = world.createObject("Timer", nullptr, false)->addComponent<WaitTurnOn>();
  w->secs = 0.5f;
  w->GOs = {a, gone, b};
  w->object().show();
  world.destroy(gone);
  testsupport::frames(world, 25);
  EXPECT_FALSE(a->shown());
  world.frame(kFrame50);
  EXPECT_TRUE(a->shown());
  EXPECT_TRUE(b->shown());
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

}  // namespace
