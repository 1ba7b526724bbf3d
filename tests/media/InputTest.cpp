/*
 * Feeds keys, pointer, axes, joysticks and drags into the input module and reads them back as the
 * game would. What is injected waits until the next frame takes it in, so the tests inject first,
 * run a frame and then read. Key and pointer edges and drags last for that one frame, while axes
 * and joystick positions hold until changed. The look controller at the end turns drags into
 * angles.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookController.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct InputFixture : ::testing::Test {
  World world;
  InputModule& input = world.module<InputModule>();
};

TEST_F(InputFixture, KeyAndPointerEdgesLastOneFrameAxesHold) {
  input.pressKey(Key::Space);
  input.pointerDown(Vec2(640, 360));
  // Twice the allowed range, so that the value read below also proves the clamp to 1.
  input.setAxis("Horizontal", 2.0f);
  EXPECT_FALSE(input.keyDown(Key::Space));  // taken in at step 3
  world.frame();
  EXPECT_TRUE(input.keyDown(Key::Space));
  EXPECT_FALSE(input.keyDown(Key::B));
  EXPECT_TRUE(input.pointerWentDown());
  EXPECT_EQ(input.axis("Horizontal"), 1.0f);
  world.frame();
  EXPECT_FALSE(input.keyDown(Key::Space));
  EXPECT_FALSE(input.pointerWentDown());
  EXPECT_EQ(input.pointerPosition(), Vec2(640, 360));
  EXPECT_EQ(input.axis("Horizontal"), 1.0f);
  EXPECT_EQ(input.axis("Vertical"), 0.0f);
  EXPECT_THROW(input.setAxis("Mouse X", 1), std::invalid_argument);
  // Read twice but warned about once: a repeated read of an unknown axis must not fill the log
  // every frame. Setting such an axis throws instead.
  EXPECT_EQ(input.axis("Mouse X"), 0.0f);
  EXPECT_EQ(input.axis("Mouse X"), 0.0f);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "unknown input axis"), 1);
}

struct JoystickFixture : InputFixture {
  Object* ui = world.createObject("UI");
  Object* pad = world.createObject("LJoystick", ui);
  Object* knob = world.createObject("Handle", pad);
  Joystick* stick = pad->addComponent<Joystick>();
  // Wired after the members exist. The knob is what shows the stick's position on screen, so the
  // tests can check it beside the axes.
  void SetUp() override { stick->knob = knob; }
};

TEST_F(JoystickFixture, ReadsZeroWhenHiddenInTheHierarchyOrDisabled) {
  // The joystick answers to "Movement" although its object is called "LJoystick", so it is not
  // found by object name. The y of -3 is clamped to -1, and the knob moves 100 units at full tilt,
  // so 0.7 gives 70.
  input.setJoystick("Movement", Vec2(0.7f, -3.0f));
  world.frame();
  EXPECT_EQ(input.joystickAxes("Movement"), Vec2(0.7f, -1.0f));
  EXPECT_EQ(knob->anchoredPosition(), Vec2(70.0f, -100.0f));
  ui->hide();
  EXPECT_EQ(input.joystickAxes("Movement"), Vec2(0, 0));
  EXPECT_EQ(input.joystick("Movement"), stick);  // still found, hidden
  ui->show();
  EXPECT_EQ(stick->Horizontal(), 0.7f);
  stick->setEnabled(false);
  EXPECT_EQ(input.joystickAxes("Movement"), Vec2(0, 0));
  // Disabling hides the value from readers but does not erase it; the raw axes still hold what was
  // injected.
  EXPECT_EQ(stick->rawAxes(), Vec2(0.7f, -1.0f));
  EXPECT_EQ(input.joystickAxes("Other"), Vec2(0, 0));
}

TEST_F(JoystickFixture, ResetCentresAndHoldsUntilTheNextInjection) {
  input.setJoystick("Movement", Vec2(0, 1));
  world.frame();
  stick->reset();
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  EXPECT_EQ(knob->anchoredPosition(), Vec2(0, 0));
  // The old injection must not be applied again by later frames, or the stick would jump back
  // after a reset.
  world.runFrames(3);
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  input.setJoystick("Nobody", Vec2(1, 0));
  world.frame();
  EXPECT_EQ(world.log().count(LogLevel::Warning, "no joystick named \"Nobody\""), 1);
}

TEST_F(JoystickFixture, FirstInWorldOrderAnswersToTheName) {
  auto* second = world.createObject("Second")->addComponent<Joystick>();
  input.setJoystick("Movement", Vec2(1, 0));
  world.frame();
  EXPECT_EQ(stick->axes(), Vec2(1, 0));
  EXPECT_EQ(second->axes(), Vec2(0, 0));
}

TEST_F(InputFixture, LookDragTurnsHeadingAndClampsCameraPitch) {
  Object* player = world.createObject("Player");
  Object* cam = world.createObject("Camera", player);
  cam->addComponent<Camera>();
  auto* look = player->addComponent<LookController>();
  look->rotationSpeed = 0.5f;
  world.frame();  // start
  input.drag(Vec2(20, 0));
  input.drag(Vec2(20, 0));
  world.frame();
  // The two drags of one frame add up: 40 across at a speed of 0.5 turns the heading by 20
  // degrees.
  EXPECT_NEAR(player->localEulerAngles().y, 20.0f, 1e-4);
  EXPECT_NEAR(look->pitch(), 0.0f, 1e-4);
  world.frame();  // the drag lasted one frame
  EXPECT_NEAR(player->localEulerAngles().y, 20.0f, 1e-4);
  struct Step {
    float dragY, pitch;
  } steps[] = {{40, -20}, {200, -80}, {10, -80}, {-100, -30}, {-1000, 80}};
  for (auto s : steps) {
    input.drag(Vec2(0, s.dragY));
    world.frame();
    EXPECT_NEAR(look->pitch(), s.pitch, 1e-3) << s.dragY;
  }
  look->setEnabled(false);
  input.drag(Vec2(100, 100));
  world.frame();
  EXPECT_NEAR(player->localEulerAngles().y, 20.0f, 1e-4);
}

}  // namespace
