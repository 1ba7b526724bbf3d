// Steady movement along one of the object's own axes.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/Fwd.h"

namespace {

TEST(Fwd, MovesAlongItsOwnAxesBySpeedPerSecond) {
  // Turned to heading 90, its own forward is world +x and its own right world -z.
  struct Case { Fwd::Aziz z; engine::Vec3 after1s; } cases[] = {
      {Fwd::Aziz::forward, {2, 0, 0}}, {Fwd::Aziz::back, {-2, 0, 0}},
      {Fwd::Aziz::right, {0, 0, -2}}, {Fwd::Aziz::left, {0, 0, 2}},
  };
  for (const auto& c : cases) {
    engine::World world;
    engine::Object* o = world.createObject("Cart");
    o->setEulerAngles({0, 90, 0});
    auto* f = o->addComponent<Fwd>();
    f->Z = c.z;
    f->speed = 2;
    testsupport::frames(world, 50);
    EXPECT_TRUE(glm::length(o->position() - c.after1s) < 1e-4f) << static_cast<int>(c.z);
  }
}

}  // namespace
