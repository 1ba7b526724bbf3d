// Looking straight at a near player, only after the first second.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/LookPlayer.h"

namespace {

TEST(LookPlayer, IgnoresThePlayerForASecondAndFromTenUnits) {
  // (0, 3, 4) is 5 units away and turns the object. (0, 6, 8) is exactly 10 away and does not, so
  // the limit itself is outside the range, while 9.99 is inside.
  struct Case { engine::Vec3 player; bool turns; } cases[] = {
      {{0, 3, 4}, true}, {{0, 6, 8}, false}, {{0, 0, 9.99f}, true}, {{-10, 0, 0}, false},
  };
  for (const auto& c : cases) {
    engine::World world;
    engine::Object* player = world.createObject("Player");
    player->setTag("Player");
    player->setPosition(c.player);
    engine::Object* o = world.createObject("Npc", nullptr, false);
    o->setEulerAngles({0, 180, 0});
    auto* lp = o->addComponent<LookPlayer>();
    o->show();
    // 45 frames are 0.9 seconds; the 10 below make 1.1, past the first second.
    testsupport::frames(world, 45);
    EXPECT_FALSE(lp->look);
    EXPECT_TRUE(engine::nearlyEqual(o->forward(), {0, 0, -1}));
    testsupport::frames(world, 10);
    EXPECT_TRUE(lp->look);
    EXPECT_EQ(lp->t.get(), player);
    EXPECT_EQ(lp->tt.get(), o);
    // The height is kept in the direction, so a player at (0, 3, 4) gives (0, 0.6, 0.8).
    engine::Vec3 want = c.turns ? glm::normalize(c.player) : engine::Vec3(0, 0, -1);
    EXPECT_TRUE(engine::nearlyEqual(o->forward(), want)) << c.player.x << " " << c.player.y << " " << c.player.z;
  }
}

}  // namespace
