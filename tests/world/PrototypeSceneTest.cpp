// The prototype movers' scene from its file: the two joysticks drive the
// movers that read them, the test player's timed spawns and clean-up run,
// and a throw leaves a ball in the world.
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/TestPlayer.h"

namespace {

struct PrototypeScene : testsupport::WorldTest {
  PrototypeScene() : WorldTest(testsupport::memoryStore()) {
    world.loadScene("Prototype");
    seconds(0.5);
  }
  engine::Object& at(const char* name) { return *world.find(name); }
  int count(const char* name) {
    int n = 0;
    for (engine::Object* o : world.objects())
      if (o->name() == name && !o->destroying()) ++n;
    return n;
  }
};

TEST_F(PrototypeScene, EachJoystickDrivesTheMoversThatReadIt) {
  auto& input = world.module<engine::InputModule>();
  const engine::Vec3 tester = at("Tester").position(), drifter = at("Drifter").position(),
                     walker = at("Walker").position();
  input.setJoystick("Movement", {0, 1});
  seconds(1);
  input.setJoystick("Movement", {0, 0});
  // 50 steps of 0.1 forward each.
  EXPECT_NEAR(at("Tester").position().z - tester.z, 5, 0.2);
  EXPECT_NEAR(at("Drifter").position().z - drifter.z, 5, 0.01);
  EXPECT_NEAR(at("Walker").position().z, walker.z, 0.01);

  input.setJoystick("Fixed", {0.2f, 1});
  seconds(1);
  input.setJoystick("Fixed", {0, 0});
  // Four units a second forward, standing on the ground.
  EXPECT_NEAR(at("Walker").position().z - walker.z, 4, 0.3);
  EXPECT_NEAR(at("Walker").position().y, walker.y, 0.1);
}

TEST_F(PrototypeScene, SpawnsEveryTenSecondsCleansUpAndThrows) {
  EXPECT_EQ(count("OrangeMonster"), 1);
  EXPECT_NE(world.find("L"), nullptr);
  until(21);
  EXPECT_EQ(count("BlueMonster"), 1);
  EXPECT_EQ(count("GreenMonster"), 1);
  EXPECT_EQ(world.find("L"), nullptr);
  EXPECT_EQ(world.find("L2"), nullptr);

  world.find("Canvas")->child("Throw")->getComponent<engine::Button>()->click();
  frames(2);
  EXPECT_EQ(count("Ball"), 1);
  EXPECT_EQ(world.find("Canvas")->child("CZ")->getComponent<engine::Text>()->text, "Balls: 29");
}

}  // namespace
