// Turning in place: a random wait, a gradual turn to a drawn goal, and the
// instant turn reached by name.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/TurnAround.h"

namespace {

TEST(TurnAround, WaitsDrawnSecondsThenTurnsToTheGoalAndTurnsAwayByName) {
  engine::World world;
  auto random = std::make_unique<engine::ScriptedRandom>();
  engine::ScriptedRandom* draws = random.get();
  random->pushInt(3);  // wait 3
  random->pushInt(0);  // goal 90
  random->pushInt(9);  // wait 9
  world.setRandom(std::move(random));
  engine::Object* o = world.createObject("Creature");
  auto* turner = o->addComponent<TurnAround>();
  auto frames = [&](int n) { testsupport::frames(world, n); };
  frames(149);
  EXPECT_NEAR(o->eulerAngles().y, 0, 1e-4);
  frames(2);
  EXPECT_GT(o->eulerAngles().y, 0.5f);
  EXPECT_LT(o->eulerAngles().y, 5.0f);  // gradual
  frames(50 * 8);
  EXPECT_NEAR(o->eulerAngles().y, 90, 0.5f);
  EXPECT_EQ(draws->pending(), 0u);

  // The cycle is waiting its 9 s: Turn turns away at once and starts no second cycle.
  draws->pushInt(1);  // away: present minus 90
  world.invoke(*turner, "Turn");
  EXPECT_TRUE(heading::reached(o->eulerAngles().y, 0)) << o->eulerAngles().y;
  EXPECT_EQ(draws->pending(), 0u);
  const size_t running = world.scheduler().runningSequences();
  for (int i = 0; i < 20; ++i) {
    draws->pushInt(0);
    world.invoke(*turner, "Turn");
  }
  EXPECT_EQ(world.scheduler().runningSequences(), running);

  // Hidden, the cycle ends; shown again, it starts anew with a fresh wait.
  o->hide();
  frames(1);
  draws->pushInt(5);  // the new cycle's wait
  o->show();
  EXPECT_EQ(draws->pending(), 0u);
  frames(1);
  EXPECT_EQ(world.scheduler().runningSequences(), running);
}

}  // namespace
