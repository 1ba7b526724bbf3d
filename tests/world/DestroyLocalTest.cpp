// Removing its own object after a delay.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/DestroyLocal.h"

namespace {

using testsupport::kFrame50;

TEST(DestroyLocal, RemovesItsObjectAfterSeconds) {
  engine::World world;
  engine::Object* o = world.createObject("Puff", nullptr, false);
  world.createObject("Smoke", o);
  o->addComponent<DestroyLocal>()->seconds = 1;
  o->show();
  engine::Ref<engine::Object> puff(o);
  testsupport::frames(world, 50);  // started in frame 1: due at 1.02 s
  EXPECT_TRUE(puff.isSet());
  world.frame(kFrame50);
  EXPECT_FALSE(puff.isSet());
  EXPECT_EQ(world.find("Smoke"), nullptr);
}

}  // namespace
