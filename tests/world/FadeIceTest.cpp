// Fading the renderer's own material copy to transparent.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"
#include "world/FadeIce.h"

namespace {

using testsupport::kFrame60;

// Fades an ice object frame by frame and checks that only the renderer's own material copy
// changes, that the sequence ends, and that an object without a material gets just a warning.
TEST(FadeIce, FadesItsOwnMaterialCopyAtFadeSpeedAndStops) {
  engine::World world;
  engine::Material ice{"Ice", {0.2f, 0.4f, 0.9f, 1}};
  engine::Object* o = world.createObject("Ice", nullptr, false);
  auto* mesh = o->addComponent<engine::MeshRenderer>();
  mesh->setSharedMaterial(&ice);
  auto* fade = o->addComponent<FadeIce>();
  fade->fadeSpeed = 2;
  o->show();
  for (int i = 0; i < 24; ++i) world.frame(kFrame60);
  ASSERT_NE(fade->m_Material, nullptr);
  EXPECT_NE(fade->m_Material, &ice);
  EXPECT_EQ(ice.color.a, 1);  // the shared asset is left alone
  // 24 frames are 0.4 s; at speed 2 the alpha drops by 0.8 to 0.2.
  EXPECT_NEAR(fade->m_Material->color.a, 1 - 2.0f * 24 / 60, 1e-4);
  EXPECT_EQ(fade->m_Material->color.r, 0.2f);
  EXPECT_EQ(fade->m_Material->color.b, 0.9f);
  for (int i = 0; i < 8; ++i) world.frame(kFrame60);  // just past half a second
  const float last = fade->m_Material->color.a;
  EXPECT_LE(last, 0);
  // The last step is not clamped: alpha may end below zero, but by no more than one step of 2 /
  // 60, about 0.033.
  EXPECT_GT(last, -2.0f / 60 - 1e-4f);
  EXPECT_EQ(world.scheduler().runningSequences(), 0u);
  // With the sequence over, ten more frames must not move the alpha.
  world.runFrames(10);
  EXPECT_EQ(fade->m_Material->color.a, last);
  EXPECT_TRUE(o->shown());
}

TEST(FadeIce, WithoutAMaterialItWarnsAndDoesNothing) {
  engine::World world;
  engine::Object* o = world.createObject("Ice");
  o->addComponent<FadeIce>();
  world.runFrames(2);
  EXPECT_EQ(world.log().count(engine::LogLevel::Warning, "FadeIce on Ice"), 1);
  EXPECT_EQ(world.scheduler().runningSequences(), 0u);
}

}  // namespace
