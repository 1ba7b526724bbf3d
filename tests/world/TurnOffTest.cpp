// Hiding itself a while after every enabling.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/TurnOff.h"

namespace {

// At 0.02 s a frame, 2 s is 100 frames: still shown after 99, hidden on the next. The second round
// proves that showing the object again starts a full new delay.
TEST(TurnOff, HidesItsObjectSecondsAfterEachEnabling) {
  engine::World world;
  engine::Object* o = world.createObject("Banner", nullptr, false);
  o->addComponent<TurnOff>()->seconds = 2;
  auto frames = [&](int n) { testsupport::frames(world, n); };
  for (int round = 0; round < 2; ++round) {
    o->show();
    frames(99);
    EXPECT_TRUE(o->shown()) << round;
    frames(1);
    EXPECT_FALSE(o->shown()) << round;
    frames(200);
  }
}

}  // namespace
