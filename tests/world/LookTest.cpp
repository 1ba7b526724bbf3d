// Facing the player about the vertical axis, and the pitched variant with its
// roll clamp.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "world/Look.h"
#include "world/LookZade.h"

namespace {

// The tagged player stands 3 across and 4 ahead of the origin, so its flat distance from there is
// a round 5.
struct Facing : ::testing::Test {
  engine::World world;
  engine::Object* player = world.createObject("Player");
  void SetUp() override {
    player->setTag("Player");
    player->setPosition({3, 5, 4});
  }
};

TEST_F(Facing, LookTurnsTowardThePlayerAtItsOwnHeight) {
  engine::Object* o = world.createObject("Trainer");
  o->setPosition({0, 1, 0});
  auto* look = o->addComponent<Look>();
  world.frame();
  EXPECT_EQ(look->target.get(), player);
  // Without the height difference the offset is (3, 0, 4), of length 5, which gives (0.6, 0, 0.8).
  EXPECT_TRUE(engine::nearlyEqual(o->forward(), {0.6f, 0, 0.8f}));
  player->setPosition({-4, 0, 0});
  world.frame();
  EXPECT_TRUE(engine::nearlyEqual(o->forward(), {-1, 0, 0}));
}

TEST_F(Facing, LookKeepsATargetGivenByTheScene) {
  engine::Object* other = world.createObject("Sign");
  other->setPosition({0, 0, -2});
  engine::Object* o = world.createObject("Trainer");
  auto* look = o->addComponent<Look>();
  // Set before the first frame, so the start step finds a target already there and must not
  // replace it with the tagged player.
  look->target = other;
  world.frame();
  EXPECT_EQ(look->target.get(), other);
  EXPECT_TRUE(engine::nearlyEqual(o->forward(), {0, 0, -1}));
}

TEST_F(Facing, LookZadeFacesThePlayerPitchedDown) {
  engine::Object* o = world.createObject("Zade");
  o->addComponent<LookZade>();
  world.frame();
  engine::Vec3 e = o->eulerAngles();
  // A pitch of -90 reads back as 270, and the heading is atan2(3, 4), about 36.87 degrees.
  EXPECT_NEAR(e.x, 270, 1e-2);
  EXPECT_NEAR(e.y, glm::degrees(std::atan2(3.0f, 4.0f)), 1e-2);
  // A roll just below zero reads back as nearly 360, so it is shifted first: 359.995 becomes
  // -0.005.
  EXPECT_NEAR(e.z < 180 ? e.z : e.z - 360, 0, 1e-2);
}

TEST_F(Facing, WithoutAPlayerNothingTurns) {
  // The player object stays in the world but loses its tag, so a search by tag finds nobody.
  player->setTag("Untagged");
  engine::Object* o = world.createObject("Trainer");
  o->addComponent<Look>();
  o->addComponent<LookZade>();
  world.runFrames(3);
  EXPECT_TRUE(engine::nearlyEqual(o->forward(), {0, 0, 1}));
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

}  // namespace
