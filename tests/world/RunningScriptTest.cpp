// The runner: straight along its world forward, a quarter turn every
// `seconds` to its side, or none.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/RunningScript.h"

namespace {

TEST(RunningScript, RunsAndTurnsACornerEveryFewSeconds) {
  struct Case { RunningScript::T turn; engine::Vec3 after2s; float heading; } cases[] = {
      {RunningScript::T::None, {0, 0, 6}, 0},
      {RunningScript::T::Right, {3, 0, 3}, 180},
      {RunningScript::T::Left, {-3, 0, 3}, 180},
  };
  for (const auto& c : cases) {
    engine::World world;
    engine::Object* o = world.createObject("Runner", nullptr, false);
    auto* r = o->addComponent<RunningScript>();
    r->seconds = 1;
    r->Turn = c.turn;
    o->show();
    // The cycle begins in the first frame (at 0.02 s), so turns fall on frames 51 and 101,
    // each after that frame's physics step.
    testsupport::frames(world, 101);
    engine::Vec3 p = o->position();
    EXPECT_EQ(r->t.get(), o);
    EXPECT_NEAR(p.x, c.after2s.x, 1e-3) << static_cast<int>(c.turn);
    EXPECT_NEAR(p.z, c.after2s.z + 0.06f, 1e-3) << static_cast<int>(c.turn);
    EXPECT_NEAR(o->eulerAngles().y, c.heading, 1e-3) << static_cast<int>(c.turn);
  }
}

}  // namespace
