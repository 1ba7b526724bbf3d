/*
 * Checks the rotation and position conventions that objects follow: degrees, a left-handed frame,
 * and world poses that hold when a parent is set. Expected vectors are worked out by hand and
 * compared within a tolerance, except where a result must be exact.
 */
#include <cmath>
#include <cstring>
#include <random>
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Compares each component by itself with a tolerance of 1e-4, which absorbs the rounding of the
// trip through quaternions.
void expectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST(Transform, DegreesHeadingPitchRollAndReadBack) {
  World w;
  Object* o = w.createObject("o");
  o->setEulerAngles(Vec3(0, 90, 0));
  expectNear(o->forward(), Vec3(1, 0, 0), "heading +90 turns +z into +x");
  o->setEulerAngles(Vec3(30, 0, 0));
  EXPECT_LT(o->forward().y, 0) << "positive pitch looks down";
  // Angles outside the range come back wrapped: -90 as 270, -10 as 350 and 370 as 10.
  struct Case { Vec3 in, out; } cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{0, -90, 0}, {0, 270, 0}}, {{-10, 370, 0}, {350, 10, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  for (auto& c : cases) {
    o->setEulerAngles(c.in);
    expectNear(o->eulerAngles(), c.out, "Euler read back in [0, 360)");
  }
}

TEST(Transform, LookAtIsLeftHandedAndNeverNaN) {
  World w;
  Object* o = w.createObject("o");
  o->setPosition(Vec3(1, 0, 1));
  o->lookAt(Vec3(1, 0, 5));
  expectNear(o->forward(), Vec3(0, 0, 1), "looks along +z");
  o->lookAt(Vec3(-3, 0, 1));
  expectNear(o->forward(), Vec3(-1, 0, 0), "looks along -x");
  expectNear(o->right(), Vec3(0, 0, 1), "right-hand of -x is +z in a left-handed frame");
  Quat before = o->rotation();
  o->lookAt(o->position());  // zero direction keeps the rotation
  EXPECT_EQ(o->rotation(), before);
  // The direction is parallel to the up axis here, so a cross product of the two is zero and
  // normalising it would give NaN.
  o->lookAt(Vec3(1, 10, 1));  // straight up
  EXPECT_FALSE(std::isnan(o->rotation().w));
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
  World w;
  Object* parent = w.createObject("parent");
  parent->setPosition(Vec3(10, 0, 0));
  parent->setEulerAngles(Vec3(0, 90, 0));
  Object* child = w.createObject("child");
  child->setPosition(Vec3(10, 0, 2));
  child->setParent(parent);
  expectNear(child->position(), Vec3(10, 0, 2), "world pose kept");
  // The parent moves by -10 along x and keeps its rotation, so the child's x goes from 10 to 0 and
  // its z stays 2.
  parent->setPosition(Vec3(0, 0, 0));
  expectNear(child->position(), Vec3(0, 0, 2), "child follows");
  expectNear(moveTowards(Vec3(0, 0, 0), Vec3(0, 0, 1), 0.3f), Vec3(0, 0, 0.3f), "move-towards steps");
  EXPECT_EQ(moveTowards(Vec3(0, 0, 0), Vec3(0, 0, 1), 5), Vec3(0, 0, 1));
  expectNear(lerp(Vec3(0), Vec3(2), 3.0f), Vec3(2), "lerp clamps");
}

}  // namespace

TEST(Yaw, IsTheEulerHeadingToTheBit) {
  // The fixed seed makes each run test the same quaternions.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<engine::Quat> qs = {engine::eulerToQuat(engine::Vec3(90, 30, 0)),   // looking straight down
                                  engine::eulerToQuat(engine::Vec3(-90, 200, 10)),  // and up
                                  engine::Quat(1, 0, 0, 0)};
  // These are not normalised, so the two functions must agree on arbitrary input too.
  for (int i = 0; i < 2000; ++i) qs.push_back(engine::Quat(u(rng), u(rng), u(rng), u(rng)));
  for (const engine::Quat& q : qs) {
    float yaw = engine::yawDegrees(q), euler = engine::quatToEuler(q).y;
    // Comparing bytes tells -0 from 0 and lets identical NaNs match, which == would not.
    EXPECT_EQ(std::memcmp(&yaw, &euler, sizeof yaw), 0) << yaw << " vs " << euler;
  }
}
