/*
 * Checks ray casts and the character controller against shapes that each test builds for itself.
 * The ray tests run no steps. A controller's move() changes the position at once, while the
 * contacts it causes are read from the journal after steps have run.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

using Queries = PhysicsFixture;

TEST_F(Queries, RayHitsTheNearestSolidSkippingTriggersAndWhatHoldsTheOrigin) {
  BoxCollider* around = box("Around", Vec3(0, 0, 0), Vec3(2, 2, 2), false);
  box("Zone", Vec3(0, 0, 3), Vec3(2, 2, 2), true);
  BoxCollider* wall = box("Wall", Vec3(0, 0, 6), Vec3(4, 4, 1), false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(world, Vec3(0, 0, 0), Vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider, wall);
  // The wall's centre is at 6 and it is 1 thick, so its near face is at 5.5.
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // From outside, the box in front is hit.
  ASSERT_TRUE(Physics::raycast(world, Vec3(0, 0, -5), Vec3(0, 0, 2), hit));
  EXPECT_EQ(hit.collider, around);
  // The direction passed in has length 2, yet the distance is in world units: from -5 to the face
  // at -1 is 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  // A limit of 3.9 ends just short of that face.
  EXPECT_FALSE(Physics::raycast(world, Vec3(0, 0, -5), Vec3(0, 0, 1), 3.9f));
  EXPECT_FALSE(Physics::raycast(world, Vec3(0, 0, 0), Vec3(0, 1, 0)));  // only the one around
  // Hidden or disabled colliders take no part.
  wall->setEnabled(false);
  // No step runs between disabling the wall and the query, so the sync is requested here.
  Physics::syncTransforms(world);
  EXPECT_FALSE(Physics::raycast(world, Vec3(0, 0, 0), Vec3(0, 0, 1)));
}

TEST_F(Queries, LongRaysKeepTheirPrecision) {
  Object* o = world.createObject("Ball");
  o->setPosition(Vec3(0, 0, 50));
  o->addComponent<SphereCollider>()->radius = 1;
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(world, Vec3(0, 0, 0), Vec3(0, 0, 1), hit));
  // The tolerance is ten times tighter than in the test above, at a far longer range.
  EXPECT_NEAR(hit.distance, 49.0f, 1e-4f);
}

TEST_F(Queries, ControllerSlidesAlongWallsAndStandsOnGround) {
  box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), false, "Ground");
  box("Wall", Vec3(0, 1, 5), Vec3(40, 4, 1), false);
  box("Zone", Vec3(-5, 1, 0), Vec3(2, 2, 2), true, "Zone");
  Object* p = world.createObject("Player");
  p->setTag("Player");
  p->setPosition(Vec3(0, 1.5f, 0));
  auto* cc = p->addComponent<CharacterController>();
  probe(p, "p");
  // The move asks for y 0.5, but the ground stops the controller with its centre about 1 above the
  // surface.
  cc->move(Vec3(0, -1, 0));
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(p->position().y, 1.0f, 0.01f);
  // Diagonally into the wall: stops short of it, keeps sliding along x.
  for (int i = 0; i < 20; ++i) cc->move(Vec3(0.5f, 0, 0.5f));
  // The wall's face is at 4.5 and the controller's radius is 0.5.
  EXPECT_NEAR(p->position().z, 4.5f - 0.5f, 0.02f);
  // The wall takes nothing from the sideways part: 20 moves of 0.5 make the full 10.
  EXPECT_NEAR(p->position().x, 10.0f, 0.05f);
  // Being grounded describes the last move only; a purely sideways one touches nothing below.
  EXPECT_FALSE(cc->move(Vec3(0.1f, 0, 0)) & CollidedBelow);
  EXPECT_FALSE(cc->isGrounded());
  // Walks into a trigger volume: an enter, and a collision with the ground.
  p->setPosition(Vec3(-10, 1.002f, 0));
  steps(1);
  take();
  // Ten moves of 0.5 lead from x -10 to -5, the centre of the zone, which begins at -6.
  for (int i = 0; i < 10; ++i) {
    cc->move(Vec3(0.5f, 0, 0));
    steps(1);
  }
  Journal j = take();
  EXPECT_NE(std::find(j.begin(), j.end(), "p.Enter Zone"), j.end());
}

TEST_F(Queries, ControllerCollidesWithGround) {
  box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), false, "Ground");
  Object* p = world.createObject("Player");
  p->setPosition(Vec3(0, 3, 0));
  auto* cc = p->addComponent<CharacterController>();
  probe(p, "p");
  // Four moves bring the centre from 3 down to 1; the other six press on the ground. Steady
  // pressing must give one Begin, with no repeats and no End.
  for (int i = 0; i < 10; ++i) {
    cc->move(Vec3(0, -0.5f, 0));
    steps(1);
  }
  EXPECT_EQ(take(), (Journal{"p.Begin Ground"}));
}

}  // namespace
