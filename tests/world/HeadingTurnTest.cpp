// Goal headings, arrival with headings a whole turn apart, and the gradual
// turn's pace and bound.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/HeadingTurn.h"

namespace headingtest {

// A bare component to own the turns, since begin() needs a host component to run on. The member is
// public so that tests can count the running turns.
class TurnHost : public engine::Component {
  ENGINE_COMPONENT(TurnHost)
 public:
  heading::Turns turns;
  static void Describe(engine::ClassDef<TurnHost>&) {}
};
ENGINE_CLASS(TurnHost)

}  // namespace headingtest

namespace {

using testsupport::kFrame60;
using testsupport::angleBetween;

TEST(HeadingTurn, GoalsAndAwayHeadings) {
  const float present = 30;
  // The first four goals are fixed headings, while the last two depend on the present one: 30 + 45
  // = 75 and 30 - 45 = -15.
  const float goals[] = {90, -90, 0, 180, 75, -15};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(heading::goal(k, present), goals[k]) << k;
  // Away headings are offsets from the present 30: 30 - 180 = -150, 30 - 90 = -60 and 30 + 90 =
  // 120.
  EXPECT_EQ(heading::away(0, present), -150);
  EXPECT_EQ(heading::away(1, present), -60);
  EXPECT_EQ(heading::away(2, present), 120);
}

TEST(HeadingTurn, ArrivalIgnoresWholeTurns) {
  // 359.8 and -0.1 differ by 359.9, only 0.1 short of a whole turn, so that counts as reached. 269
  // and -90 differ by 359, which leaves 1 degree and does not.
  struct Case { float current, goal; bool reached; } cases[] = {
      {270, -90, true}, {0, 360, true}, {359.8f, -0.1f, true}, {0.2f, 720, true},
      {180, -180, true}, {269, -90, false}, {90, 270, false}, {1, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(heading::reached(c.current, c.goal), c.reached) << c.current << " " << c.goal;
}

TEST(HeadingTurn, EasesByPointSevenOfFrameTimeAndEnds) {
  engine::World world;
  engine::Object* o = world.createObject("Creature");
  auto* host = o->addComponent<headingtest::TurnHost>();
  world.frame(kFrame60);
  host->turns.begin(*host, heading::easeToward(o, -90));
  for (int i = 0; i < 59; ++i) world.frame(kFrame60);
  // The first step ran inside begin, then one a frame: 60 steps of 0.7 / 60.
  const engine::Quat goal = engine::eulerToQuat({0, -90, 0});
  // Each step closes 0.7 / 60 of the angle that is left, so after 60 steps about 44.5 of the 90
  // degrees remain.
  EXPECT_NEAR(angleBetween(o->rotation(), goal), 90 * std::pow(1 - 0.7f / 60, 60), 0.05);
  EXPECT_EQ(host->turns.running(), 1u);
  for (int i = 0; i < 60 * 10; ++i) world.frame(kFrame60);
  EXPECT_EQ(host->turns.running(), 0u);
  EXPECT_TRUE(heading::reached(o->eulerAngles().y, -90));
  // Euler angles read back as 270 for a goal of -90, and the turn may end anywhere within the
  // reached tolerance.
  EXPECT_NEAR(o->eulerAngles().y, 270, heading::kReachedDegrees);
}

TEST(HeadingTurn, OldestTurnEndsPastTheBound) {
  engine::World world;
  engine::Object* o = world.createObject("Creature");
  auto* host = o->addComponent<headingtest::TurnHost>();
  world.setTimeScale(0);  // no frame time: no turn gets anywhere
  world.frame(kFrame60);
  for (size_t i = 0; i < heading::kMaxTurns + 3; ++i) host->turns.begin(*host, heading::easeToward(o, 90));
  world.frame(kFrame60);
  EXPECT_EQ(host->turns.running(), heading::kMaxTurns);
  // The scheduler's count must agree with the host's, which shows that the three surplus turns
  // were really stopped and not just dropped from the list.
  EXPECT_EQ(world.scheduler().runningSequences(), heading::kMaxTurns);
}

}  // namespace
