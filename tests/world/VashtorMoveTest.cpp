// The swimmer: a quarter turn every 5 seconds, turning for 2 of them, and a
// steady swim along its own forward axis.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/VashtorMove.h"

namespace {

using testsupport::kFrame50;

// Each 5 s cycle is 3 s of waiting, 150 frames, then 2 s of turning, 100 frames. The goal VBGH
// drops by 90 as the turning starts, from -90 to -180 and then to -270, and b is true only while
// turning.
TEST(VashtorMove, QuarterTurnsEveryFiveSecondsAndSwimsOn) {
  engine::World world;
  engine::Object* o = world.createObject("Vashtor", nullptr, false);
  auto* v = o->addComponent<VashtorMove>();
  v->speed = 2;
  o->show();
  auto frames = [&](int n) { testsupport::frames(world, n); };
  frames(149);
  EXPECT_FALSE(v->b);
  EXPECT_EQ(v->VBGH, -90);
  EXPECT_NEAR(o->position().z, 2 * 149 * 0.02f, 1e-3);  // straight ahead before any turn
  frames(1);
  EXPECT_TRUE(v->b);
  EXPECT_EQ(v->dir, -180);
  EXPECT_EQ(v->VBGH, -180);
  frames(99);
  EXPECT_TRUE(v->b);
  frames(1);
  EXPECT_FALSE(v->b);
  const engine::Quat settled = o->rotation();
  frames(149);
  EXPECT_EQ(v->VBGH, -180);
  EXPECT_LT(glm::length(glm::vec4(o->rotation().x - settled.x, o->rotation().y - settled.y,
                                  o->rotation().z - settled.z, o->rotation().w - settled.w)),
            1e-5f);  // no turning between phases
  frames(1);
  EXPECT_EQ(v->VBGH, -270);
  EXPECT_EQ(v->dir, -270);
  EXPECT_TRUE(v->b);
}

// Hiding comes at 4 s, in the middle of a turn. The 10 s spent hidden would have covered two more
// turns, yet the goal stays. Showing starts a fresh 3 s wait, after which the goal goes on from
// -180 instead of resetting.
TEST(VashtorMove, HidingEndsTheTurnsAndShowingBeginsAnew) {
  engine::World world;
  engine::Object* o = world.createObject("Vashtor");
  auto* v = o->addComponent<VashtorMove>();
  testsupport::frames(world, 200);
  EXPECT_EQ(v->VBGH, -180);
  o->hide();
  testsupport::frames(world, 500);
  EXPECT_EQ(v->VBGH, -180);
  o->show();
  testsupport::frames(world, 149);
  EXPECT_EQ(v->VBGH, -180);
  world.frame(kFrame50);
  EXPECT_EQ(v->VBGH, -270);
}

}  // namespace
