// Spinning about one of the object's own axes, and the fixed spinner.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/Rot.h"
#include "world/RotateAxis.h"

namespace {

using testsupport::angleBetween;

TEST(RotateAxis, SpinsAboutTheChosenOwnAxis) {
  using A = RotateAxis::Axix;
  struct Case { A x; engine::Vec3 axis; } cases[] = {
      {A::Up, {0, 1, 0}}, {A::y, {0, 1, 0}}, {A::down, {0, -1, 0}}, {A::right, {1, 0, 0}},
      {A::x, {1, 0, 0}},  {A::left, {-1, 0, 0}}, {A::z, {0, 0, 1}},
  };
  // A quarter turn of yaw first, so the object's own right and forward no longer match the
  // world's. Without it the x and z cases would pass even if the spin were about world axes.
  const engine::Quat start = engine::eulerToQuat({0, 90, 0});
  for (const auto& c : cases) {
    engine::World world;
    engine::Object* o = world.createObject("Prop");
    o->setRotation(start);
    auto* r = o->addComponent<RotateAxis>();
    r->X = c.x;
    r->speed = 45;
    testsupport::frames(world, 50);
    // The turn stands on the right of the start rotation, which applies it in the object's own
    // frame. Fifty frames of 0.02 s make one second, so a speed of 45 gives 45 degrees.
    const engine::Quat want = start * glm::angleAxis(glm::radians(45.0f), c.axis);
    EXPECT_LT(angleBetween(o->rotation(), want), 0.01f) << static_cast<int>(c.x);
  }
}

TEST(Rot, SpinsAHundredDegreesASecondAboutItsOwnUp) {
  engine::World world;
  engine::Object* o = world.createObject("Coin");
  o->setEulerAngles({90, 0, 0});  // tipped over: its own up is not the world's
  o->addComponent<Rot>();
  // 25 frames of 0.02 s are half a second, hence 50 degrees.
  testsupport::frames(world, 25);
  const engine::Quat want = engine::eulerToQuat({90, 0, 0}) * glm::angleAxis(glm::radians(50.0f), engine::Vec3(0, 1, 0));
  EXPECT_LT(angleBetween(o->rotation(), want), 0.01f);
}

}  // namespace
