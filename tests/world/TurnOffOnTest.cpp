// Swapping one object for another after a delay.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/TurnOffOn.h"

namespace {

using testsupport::kFrame50;

// The switch is created hidden so that its fields are set before showing it starts the delay.
// Fifty frames of 0.02 s add up to the full second, yet the swap comes only on the frame after
// them.
TEST(TurnOffOn, ShowsOneAndHidesTheOtherAfterSeconds) {
  engine::World world;
  engine::Object* on = world.createObject("Lit", nullptr, false);
  engine::Object* off = world.createObject("Unlit");
  auto* s = world.createObject("Switch", nullptr, false)->addComponent<TurnOffOn>();
  s->seconds = 1;
  s->TurnOn = on;
  s->TurnOff = off;
  s->object().show();
  testsupport::frames(world, 50);
  EXPECT_FALSE(on->shown());
  EXPECT_TRUE(off->shown());
  world.frame(kFrame50);
  EXPECT_TRUE(on->shown());
  EXPECT_FALSE(off->shown());
}

}  // namespace
