// The one-time explosion push from its own position.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"
#include "world/ExplodeForce.h"

namespace {

using testsupport::kFrame50;

TEST(ExplodeForce, PushesItsOwnBodyUpOnce) {
  engine::World world;
  engine::Object* o = world.createObject("Debris", nullptr, false);
  o->setPosition({2, 1, 3});
  auto* body = o->addComponent<engine::Rigidbody>();
  body->useGravity = false;
  o->addComponent<engine::SphereCollider>();
  auto* e = o->addComponent<ExplodeForce>();
  e->power = 10;
  o->show();
  world.frame(kFrame50);
  // Centred on itself, lowered by 3: straight up at full power for one step.
  EXPECT_TRUE(engine::nearlyEqual(body->velocity(), {0, 10 * 0.02f, 0}));
  world.runFrames(10);
  EXPECT_TRUE(engine::nearlyEqual(body->velocity(), {0, 10 * 0.02f, 0}));
}

TEST(ExplodeForce, WithoutABodyNothingHappens) {
  engine::World world;
  world.createObject("Debris")->addComponent<ExplodeForce>();
  world.runFrames(2);
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

}  // namespace
