/*
 * Checks the capsule-against-box overlap at three levels: the squared distance from a segment to a
 * box, the yes-or-no meeting test for placed shapes, and the enter and leave events of a stepped
 * world. The first is compared with hand-worked rows and dense sampling, the second with Bullet's
 * GJK/EPA distance on random placements, and the third with the positions where the surfaces
 * touch.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

using namespace engine;
using namespace physicstest;

namespace {

// Distance from a point to the box, for checking the segment's minimum by samples.
double pointBox2(const btVector3& p, const btVector3& h) {
  double s = 0;
  for (int i = 0; i < 3; ++i) {
    // The box is centred at the origin with half extents `h`, so an axis on which the point lies
    // within the box adds 0. For (2.5, 3.5, 0) and h (1, 2, 0.5) the excesses are 1.5, 1.5 and 0,
    // giving 4.5.
    double out = std::max(std::abs(double(p[i])) - h[i], 0.0);
    s += out * out;
  }
  return s;
}

TEST(SegmentBox, DistanceIsTheLeastOverTheSegment) {
  const btVector3 h(1, 2, 0.5f);
  struct Row {
    btVector3 a, b;
    double expected;
  } rows[] = {
      {{0, 0, 0}, {0.5f, 0.5f, 0}, 0},           // inside
      {{3, 0, 0}, {5, 0, 0}, 4},                 // beside a face, nearest end
      {{3, -5, 0}, {3, 5, 0}, 4},                // passing a face
      {{-3, 3, 0}, {3, 3, 0}, 1},                // passing over the top
      {{2, 4, 0}, {4, 2, 0}, 4.5},               // across an edge: (2.5, 3.5) nearest
      {{-5, 0, 0}, {5, 0, 0}, 0},                // through the box
      {{2, 3, 1.5f}, {2, 3, 1.5f}, 3},           // a point by a corner
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(segmentBoxDistance2(r.a, r.b, h), r.expected, 1e-9);
    // Swapping the ends must not change the result.
    EXPECT_NEAR(segmentBoxDistance2(r.b, r.a, h), r.expected, 1e-9);
  }
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-4, 4);
  for (int i = 0; i < 500; ++i) {
    btVector3 a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), u(rng));
    double sampled = 1e30;
    for (int k = 0; k <= 2000; ++k) sampled = std::min(sampled, pointBox2(a.lerp(b, k / 2000.0f), h));
    double exact = segmentBoxDistance2(a, b, h);
    // No sample can lie nearer than the true minimum; the slack covers float rounding in `lerp`.
    EXPECT_LE(exact, sampled * (1 + 1e-5) + 1e-9);
    // The longest segment is about 13.9, so samples are at most 0.007 apart and miss the nearest
    // point by 0.0035 at most, well inside this tolerance once squared.
    EXPECT_GE(exact, sampled - 1e-3) << i;
  }
}

// Bullet's own answer for the pair: the general convex test's distance.
double bulletDistance(const btCapsuleShape& c, const btTransform& tc, const btBoxShape& b, const btTransform& tb) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(&c, &b, &simplex, &epa);
  btDiscreteCollisionDetectorInterface::ClosestPointInput in;
  in.m_transformA = tc;
  in.m_transformB = tb;
  btPointCollector out;
  gjk.getClosestPoints(in, out, nullptr);
  // Negative when the shapes penetrate; no result counts as far apart.
  return out.m_hasResult ? out.m_distance : 1e30;
}

TEST(CapsuleBox, MeetsWhereBulletsConvexTestSaysTheyMeet) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1, 1), pos(-6, 6), size(0.2f, 5);
  int meeting = 0, parted = 0;
  for (int i = 0; i < 3000; ++i) {
    btBoxShape box(btVector3(size(rng), size(rng), size(rng)));
    box.setMargin(0.04f);
    btCapsuleShape capsule(size(rng) * 0.3f, size(rng));
    btTransform tb, tc;
    tb.setOrigin(btVector3(pos(rng), pos(rng), pos(rng)));
    // Adding 2 to one component keeps the axis at least 1 long, so normalizing cannot divide by
    // zero.
    tb.setRotation(btQuaternion(btVector3(u(rng), u(rng), u(rng) + 2).normalized(), u(rng) * 3));
    tc.setOrigin(btVector3(pos(rng), pos(rng), pos(rng)));
    tc.setRotation(btQuaternion(btVector3(u(rng) + 2, u(rng), u(rng)).normalized(), u(rng) * 3));
    double d = bulletDistance(capsule, tc, box, tb);
    if (std::abs(d) < 1e-3) continue;  // within the convex test's own tolerance
    bool meets = capsuleMeetsBox(capsule, tc, box, tb);
    EXPECT_EQ(meets, d < 0) << "placement " << i << " distance " << d;
    (meets ? meeting : parted)++;
  }
  // Both outcomes must occur often, or the agreement above would prove little.
  EXPECT_GT(meeting, 300);
  EXPECT_GT(parted, 300);
}

// A capsule walked through a box trigger in small steps enters and leaves
// where the surfaces meet: the box's 4 wide, the capsule's radius 0.5.
TEST_F(PhysicsFixture, ACapsuleWalkedThroughABoxTriggerEntersAndLeavesAtItsFaces) {
  auto* zone = box("Zone", Vec3(0, 0, 0), Vec3(4, 4, 4), true, "Zone");
  auto& walker = *world.createObject("Walker");
  walker.setTag("Walker");
  auto* cap = walker.addComponent<CapsuleCollider>();
  cap->radius = 0.5f;
  cap->height = 2;
  walker.addComponent<Rigidbody>()->isKinematic = true;
  probe(&zone->object(), "z");
  std::vector<float> enters, exits;
  for (int k = 0; k <= 200; ++k) {
    float x = -4 + k * 0.04f;
    walker.setPosition(Vec3(x, 0, 0));
    steps(1);
    // Read after every step, so each event is tied to the x just set.
    for (const auto& line : take()) {
      if (line == "z.Enter Walker") enters.push_back(x);
      if (line == "z.Exit Walker") exits.push_back(x);
    }
  }
  ASSERT_EQ(enters.size(), 1u);
  ASSERT_EQ(exits.size(), 1u);
  // Contact begins at 2 + 0.5 = 2.5 from the centre. The walk goes from -2.52 to -2.48 there, so
  // an event may be up to one 0.04 step off.
  EXPECT_NEAR(enters[0], -2.5f, 0.041f);
  EXPECT_NEAR(exits[0], 2.5f, 0.041f);
}

}  // namespace
