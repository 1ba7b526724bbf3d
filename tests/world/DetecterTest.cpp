// A collision turns the parent by 180 degrees times the step's duration.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "world/Detecter.h"

namespace {

using testsupport::kFrame50;

// Drops a bumper onto the ground and checks that the hit turns its parent, the car, and leaves a
// log line.
TEST(Detecter, EachCollisionTurnsTheParentAndLogs) {
  engine::World world;
  engine::Object* ground = world.createObject("Ground");
  ground->addComponent<engine::BoxCollider>()->size = {20, 1, 20};
  engine::Object* car = world.createObject("Car");
  car->setEulerAngles({10, 30, 0});
  engine::Object* bumper = world.createObject("Bumper", car, false);
  bumper->setPosition({0, 1.2f, 0});
  bumper->addComponent<engine::BoxCollider>();
  auto* body = bumper->addComponent<engine::Rigidbody>();
  body->setFreezeRotation(true);
  bumper->addComponent<Detecter>();
  bumper->show();
  // Stops in the first frame that logs, so just that contact's turn is measured; the limit of 50
  // frames ends the loop if nothing collides.
  for (int i = 0; i < 50 && !world.log().contains("collide"); ++i) world.frame(kFrame50);
  ASSERT_TRUE(world.log().contains("collide"));
  engine::Vec3 e = car->eulerAngles();
  // 180 * 0.02 adds 3.6 degrees, from 30 to 33.6, and the tilt of 10 stays.
  EXPECT_NEAR(e.y, 30 + 180 * 0.02f, 1e-3);
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
}

}  // namespace
