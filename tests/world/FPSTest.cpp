// The smoothed frame time and its readout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/FPS.h"

namespace {

using testsupport::kFrame50;

// Feeds equal frames to the frame-time smoother and checks the value and its text, then repeats a
// frame without a text widget.
TEST(FPS, ApproachesTheFrameTimeByATenthEachFrame) {
  engine::World world;
  engine::Object* o = world.createObject("Fps");
  auto* text = o->addComponent<engine::Text>();
  auto* fps = o->addComponent<FPS>();
  fps->t = text;
  world.frame(kFrame50);
  // Each frame closes a tenth of the gap to 0.02: 0 + 0.002, then 0.002 + 0.0018 = 0.0038.
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.002f);
  EXPECT_EQ(text->text, "0.002");
  world.frame(kFrame50);
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.0038f);
  EXPECT_EQ(text->text, "0.0038");
  testsupport::frames(world, 48);
  // After n frames 0.9^n of the gap is left; at 50 that is about half a percent.
  EXPECT_NEAR(fps->deltaTime, 0.02 * (1 - std::pow(0.9, 50)), 1e-6);
  EXPECT_EQ(text->text, engine::formatFloat(fps->deltaTime));
}

TEST(FPS, WithoutATextItStillSmooths) {
  engine::World world;
  auto* fps = world.createObject("Fps")->addComponent<FPS>();
  world.frame(kFrame50);
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.002f);
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

}  // namespace
