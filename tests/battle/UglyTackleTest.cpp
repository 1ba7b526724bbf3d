// The "Tackle" message's two 0.6 s phases.
#include <gtest/gtest.h>

#include "battle/UglyTackle.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

using testsupport::kFrame50;

// Drives one tackle by message and checks that its two flags hand over after thirty frames each
// and the model ends where it began.
TEST(UglyTackle, ForwardThenReturnPhaseOfSixTenthsEach) {
  World world;
  Object* model = world.createObject("Quarox");
  model->setPosition(Vec3(2, 0, 4));
  auto* tackle = model->addComponent<UglyTackle>();
  world.frame(kFrame50);
  EXPECT_EQ(tackle->origSpot, Vec3(2, 0, 4));

  EXPECT_EQ(world.send(model, "Tackle"), 1);
  EXPECT_TRUE(tackle->lerp);
  EXPECT_FALSE(tackle->lerp2);
  // Thirty frames of 0.02 s make 0.6 s, so after 29 the first phase must still run.
  testsupport::frames(world, 29);
  EXPECT_TRUE(tackle->lerp);
  world.frame(kFrame50);  // 0.6 s
  EXPECT_FALSE(tackle->lerp);
  EXPECT_TRUE(tackle->lerp2);
  testsupport::frames(world, 30);
  EXPECT_FALSE(tackle->lerp);
  EXPECT_FALSE(tackle->lerp2);
  EXPECT_EQ(model->position(), Vec3(2, 0, 4));
}

}  // namespace
