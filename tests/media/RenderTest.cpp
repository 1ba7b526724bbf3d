/*
 * Checks how renderers share or copy materials, which camera counts as main, how screen points
 * become rays, how an agent walks, and what a recorded camera shake holds. Each test builds its
 * own World, so nothing carries over between them. Time passes only through frame() and
 * runFrames(); the material and camera tests call neither, so what they check takes effect at
 * once.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/store/PlainStore.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NavMeshAgent.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

TEST(Renderer, OwnMaterialIsClonedOnceAtTheFirstGet) {
  World world;
  Material* shared = world.assets().material("Skin");
  shared->color = Color::blue();
  auto* a = world.createObject("a")->addComponent<MeshRenderer>();
  auto* b = world.createObject("b")->addComponent<MeshRenderer>();
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);
  // The first material() call gives this renderer its own copy. From here on, writes to it must
  // reach neither the shared material nor the other renderer.
  Material* own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(a->material(), own);
  own->color = Color::red();
  EXPECT_EQ(shared->color, Color::blue());
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_NE(b->material(), own);

  Material* goal = world.assets().material("Capture");
  a->setMaterial(goal);  // used as it is; no second copy
  EXPECT_EQ(a->material(), goal);
  a->setMaterial(own);
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(world.createObject("c")->addComponent<MeshRenderer>()->material(), nullptr);
  EXPECT_EQ(a->object().getComponent<Renderer>(), a);
}

TEST(Camera, MainCameraIsResolvedAtEachCall) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Object* one = world.createObject("cam1");
  // Created hidden, so its tag alone does not yet make it a candidate.
  Object* two = world.createObject("cam2", nullptr, false);
  Object* untagged = world.createObject("plain");
  untagged->addComponent<Camera>();
  auto* c1 = one->addComponent<Camera>();
  auto* c2 = two->addComponent<Camera>();
  one->setTag(Camera::kMainTag);
  two->setTag(Camera::kMainTag);
  EXPECT_EQ(Camera::main(world), c1);
  one->hide();
  two->show();
  EXPECT_EQ(Camera::main(world), c2);
  one->show();  // world order decides between two shown ones
  EXPECT_EQ(Camera::main(world), c1);
  // No frame runs before the next check, so a destroyed camera must drop out of the search at
  // once.
  world.destroy(one);
  EXPECT_EQ(Camera::main(world), c2);
}

TEST(Camera, ScreenPointRayUsesTheVerticalFieldOfViewAndScreenSize) {
  WorldOptions opt;
  // 200 by 100 gives an aspect of 2. With a vertical field of 90 degrees, the half height at
  // distance 1 is tan 45 = 1 and the half width is 2.
  opt.settings.set("screenWidth", 200);
  opt.settings.set("screenHeight", 100);
  World world(std::move(opt));
  Object* o = world.createObject("cam");
  o->setPosition(Vec3(1, 2, 3));
  auto* cam = o->addComponent<Camera>();
  cam->setFieldOfView(90.0f);
  auto centre = cam->ScreenPointToRay(Vec2(100, 50));
  EXPECT_TRUE(nearlyEqual(centre.origin, Vec3(1, 2, 3)));
  EXPECT_TRUE(nearlyEqual(centre.direction, Vec3(0, 0, 1)));
  // Top edge at 45° up; lower-left corner at (-2, -1, 1) before normalising.
  auto top = cam->ScreenPointToRay(Vec2(100, 100));
  EXPECT_TRUE(nearlyEqual(top.direction, glm::normalize(Vec3(0, 1, 1))));
  auto corner = cam->ScreenPointToRay(Vec2(0, 0));
  EXPECT_TRUE(nearlyEqual(corner.direction, glm::normalize(Vec3(-2, -1, 1))));
  o->setEulerAngles(Vec3(0, 90, 0));  // now looking along +x
  EXPECT_TRUE(nearlyEqual(cam->ScreenPointToRay(Vec2(100, 50)).direction, Vec3(1, 0, 0)));
  // Values out of range are clamped, not refused. At 180 degrees the tangent of the half angle
  // would have no finite value.
  cam->setFieldOfView(500.0f);
  EXPECT_EQ(cam->fieldOfView(), 179.0f);
}

TEST(NavMeshAgent, MovesStraightInFrameStepsUntilStopped) {
  World world;
  Object* o = world.createObject("Dastro");
  auto* agent = o->addComponent<NavMeshAgent>();
  agent->speed = 3.0f;
  agent->setDestination(Vec3(0, 0, 1));
  world.frame();  // starts, then moves 3/60
  EXPECT_TRUE(nearlyEqual(o->position(), Vec3(0, 0, 0.05f)));
  // 0.95 is left at 0.05 a frame, which takes 19 frames; the other 11 would show an overshoot.
  world.runFrames(30);
  EXPECT_TRUE(nearlyEqual(o->position(), Vec3(0, 0, 1)));  // lands exactly
  agent->setDestination(Vec3(-1, 0, 1));
  world.frame();
  // Heading along -x is a yaw of 270, read as a positive angle and not as -90.
  EXPECT_NEAR(o->eulerAngles().y, 270.0f, 1e-3);
  agent->stop();
  const Vec3 at = o->position();
  world.runFrames(10);
  EXPECT_TRUE(nearlyEqual(o->position(), at));
  world.setTimeScale(0);
  // The agent is free to move again, so only the time scale of zero holds it in place.
  agent->resume();
  world.runFrames(10);
  EXPECT_TRUE(nearlyEqual(o->position(), at));
}

TEST(CameraShake, IsRecordedWithItsSettings) {
  World world;
  // One frame first, so that the recorded frame is 1 and cannot be mistaken for a zero default.
  world.frame();
  world.module<RenderModule>().shakeOnce(2, 10, 0, 5);
  ASSERT_EQ(world.module<RenderModule>().shakes().size(), 1u);
  const CameraShake& s = world.module<RenderModule>().shakes()[0];
  EXPECT_EQ(s.frame, 1);
  EXPECT_EQ(s.magnitude, 2);
  EXPECT_EQ(s.roughness, 10);
  EXPECT_EQ(s.fadeIn, 0);
  EXPECT_EQ(s.fadeOut, 5);
}

}  // namespace
