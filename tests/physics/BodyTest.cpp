/*
 * Drives rigid bodies through fixed steps of 0.02 s and checks their motion, contacts, freezing,
 * teleports and sleep. Bodies adds a ball builder to the physics fixture, Sleep adds a crate that
 * has settled on the ground, and Waking runs one check on that crate for each listed cause.
 * Contacts are read from the journal that probes write; take() empties it, so where a test calls
 * take() decides which contacts its later checks see. Several tests turn gravity off so that only
 * their own push shows in the velocity.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

struct Bodies : PhysicsFixture {
  // The radius of 0.5 means a ball at rest on ground whose top is at y 0 has its centre at 0.5.
  // The world owns the object; callers only borrow the pointer.
  Rigidbody* ball(Vec3 at, float mass = 2.0f) {
    Object* o = world.createObject("Ball");
    o->setTag("Ball");
    o->setPosition(at);
    o->addComponent<SphereCollider>()->radius = 0.5f;
    auto* rb = o->addComponent<Rigidbody>();
    rb->mass = mass;
    return rb;
  }
};

TEST_F(Bodies, FallsOntoGroundAndBeginsACollision) {
  // The centre at -0.5 with a height of 1 puts the top face at y 0.
  box("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), false, "Ground");
  Rigidbody* rb = ball(Vec3(0, 3, 0));
  probe(&rb->object(), "b");
  steps(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);
  int begun = -1;
  // The ball's underside is 2.5 above the ground, a fall of about 0.7 s or 36 steps, so 150 leaves
  // ample room. The loop ends at the first Begin.
  for (int i = 0; i < 150 && begun < 0; ++i) {
    steps(1);
    for (auto& line : take())
      if (line == "b.Begin Ground") begun = i;
  }
  ASSERT_GE(begun, 0);
  steps(100);
  EXPECT_NEAR(rb->object().position().y, 0.5f, 0.05f);  // resting on the ground
  // The last take() emptied the journal at the landing, so an End found here would mean that the
  // contact flickered while the ball rested.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b.End Ground"), 0);
  rb->setVelocity(Vec3(0, 8, 0));  // a jump ends the contact
  bool ended = false;
  for (int i = 0; i < 20 && !ended; ++i) {
    steps(1);
    for (auto& line : take()) ended |= line == "b.End Ground";
  }
  EXPECT_TRUE(ended);
}

TEST_F(Bodies, ForcesAndImpulsesActAtTheNextStep) {
  Rigidbody* rb = ball(Vec3(0, 0, 0), 2.0f);
  rb->useGravity = false;
  rb->addForce(Vec3(10, 0, 0));
  // A force is only stored until the next step, so the velocity has not changed yet.
  EXPECT_EQ(rb->velocity(), Vec3(0, 0, 0));
  steps(1);
  // 10 / 2 kg over 0.02 s gives 0.1.
  EXPECT_NEAR(rb->velocity().x, 10.0f / 2.0f * 0.02f, 1e-6f);
  steps(1);  // a force lasts one step
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-6f);
  rb->addForce(Vec3(0, 0, 4), ForceMode::Impulse);
  steps(1);
  // An impulse is not scaled by the step time: 4 / 2 kg gives 2 at once.
  EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-6f);
  // The step that applies the force already moves the body at the new velocity, so all three steps
  // count: 3 × 0.1 × 0.02 = 0.006.
  EXPECT_NEAR(rb->object().position().x, 0.1f * 0.02f * 3, 1e-5f);
}

// The falloff is 1 - distance / radius. The distance is taken from the given centre and only the
// direction from the centre lowered by the upwards value. In the first case the lowered centre is
// 3 away; measuring from there would give a falloff of 0.4 and a speed of 0.08 instead of 0.2.
TEST_F(Bodies, ExplosionPushesAwayFromTheLoweredCentreScaledByDistance) {
  struct Case {
    Vec3 at;
    Vec3 centre;
    float upwards;
    Vec3 velocity;
  };
  // power 10, radius 5, mass 1: one step gives 10 × falloff × 0.02.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 3, {0, 0.2f, 0}},         // centred on itself: straight up
      {{2.5f, 0, 0}, {0, 0, 0}, 0, {0.1f, 0, 0}},      // half the radius: half the push
      {{6, 0, 0}, {0, 0, 0}, 0, {0, 0, 0}},            // beyond the radius: nothing
  };
  for (const Case& c : cases) {
    Rigidbody* rb = ball(c.at, 1.0f);
    rb->useGravity = false;
    rb->addExplosionForce(10, c.centre, 5, c.upwards);
    steps(1);
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-5f);
    EXPECT_NEAR(rb->velocity().z, c.velocity.z, 1e-5f);
    // Removed so that the next ball cannot touch this one.
    world.destroy(&rb->object());
  }
}

TEST_F(Bodies, RelativeTorqueTurnsAboutOwnAxesAndFreezesHold) {
  Rigidbody* rb = ball(Vec3(0, 0, 0));
  rb->useGravity = false;
  rb->object().setEulerAngles(Vec3(0, 90, 0));  // own x is world -z
  rb->addRelativeTorque(Vec3(1, 0, 0));
  steps(1);
  Vec3 w = rb->angularVelocity();
  EXPECT_LT(w.z, 0.0f);
  EXPECT_NEAR(w.x, 0.0f, 1e-5f);
  EXPECT_NEAR(w.y, 0.0f, 1e-5f);

  // The body is still turning from the torque above, so the freeze has to stop the spin it has as
  // well as refuse new torque.
  rb->setFreezeRotation(true);
  Quat held = rb->object().rotation();
  rb->setVelocity(Vec3(1, 2, 0));
  rb->freezePositionY = true;
  rb->addRelativeTorque(Vec3(0, 50, 0));
  steps(3);
  EXPECT_EQ(rb->angularVelocity(), Vec3(0, 0, 0));
  EXPECT_EQ(rb->object().rotation(), held);
  // Compared exactly: the velocity set above has a y part of 2, and none of it may reach the
  // position.
  EXPECT_EQ(rb->object().position().y, 0.0f);
  EXPECT_NEAR(rb->object().position().x, 0.06f, 1e-5f);
}

TEST_F(Bodies, CodeWrittenTransformsTeleportKeepingVelocity) {
  Rigidbody* rb = ball(Vec3(0, 0, 0));
  rb->useGravity = false;
  rb->setVelocity(Vec3(1, 0, 0));
  steps(1);
  // The next step starts from the written position and adds one step of the kept velocity: 100 + 1
  // × 0.02.
  rb->object().setPosition(Vec3(100, 5, 0));
  steps(1);
  EXPECT_NEAR(rb->object().position().x, 100.02f, 1e-4f);
  EXPECT_EQ(rb->object().position().y, 5.0f);
}


// A hidden body leaves the simulation; shown again, moved by code or not, it
// falls and lands as before.
TEST_F(Bodies, AHiddenBodyShownAgainSimulatesWhereverItWasPut) {
  box("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), false, "Ground");
  Rigidbody* rb = ball(Vec3(0, 0.5f, 0));
  probe(&rb->object(), "b");
  steps(10);
  rb->object().hide();
  steps(5);
  rb->object().show();
  rb->object().setPosition(Vec3(3, 2, 0));
  // Drops the lines from the first contact and from hiding, so the single Begin counted below
  // belongs to the new landing.
  take();
  steps(60);
  EXPECT_NEAR(rb->object().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(rb->object().position().x, 3.0f, 1e-3f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b.Begin Ground"), 1);

  rb->object().hide();
  steps(5);
  rb->object().show();  // shown where it was
  steps(5);
  // This time the body is shown and stepped in place before it is moved; above, it was moved
  // before any step ran.
  rb->object().setPosition(Vec3(-3, 2, 0));
  steps(60);
  EXPECT_NEAR(rb->object().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(rb->object().position().x, -3.0f, 1e-3f);
}
TEST_F(Bodies, IgnoredPairsGetNoContactsOfEitherKind) {
  BoxCollider* water = box("Water", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), false, "Water");
  BoxCollider* zone = box("Zone", Vec3(0, -2, 0), Vec3(20, 1, 20), true, "Zone");
  Rigidbody* rb = ball(Vec3(0, 1, 0));
  auto* sphere = rb->object().getComponent<SphereCollider>();
  probe(&rb->object(), "b");
  // The pair is given in one order here, in the other for the zone, and asked for in reverse: the
  // order of the two must not matter.
  Physics::ignoreCollision(world, water, sphere);
  Physics::ignoreCollision(world, sphere, zone);
  EXPECT_TRUE(Physics::isIgnored(world, sphere, water));
  steps(60);  // falls through both
  EXPECT_LT(rb->object().position().y, -3.0f);
  EXPECT_TRUE(take().empty());
  // Passing false ends the ignoring for this pair only.
  Physics::ignoreCollision(world, zone, sphere, false);
  rb->object().setPosition(Vec3(0, -2, 0));
  rb->setVelocity(Vec3(0, 0, 0));
  steps(1);
  // The first step of an overlap reports Enter alone, without a Stay.
  EXPECT_EQ(take(), (Journal{"b.Enter Zone"}));
}

TEST_F(Bodies, GravityIsSettable) {
  EXPECT_EQ(Physics::gravity(world), Vec3(0, -9.81f, 0));
  Physics::setGravity(world, Vec3(0, 0, 0));
  Rigidbody* rb = ball(Vec3(0, 0, 0));
  steps(5);
  EXPECT_EQ(rb->velocity(), Vec3(0, 0, 0));
}

// A crate left on the ground sleeps: its pose stops changing to the bit and
// it reads at rest, until code or the world around it gives it cause to move.
struct Sleep : Bodies {
  // Both pointers are set in SetUp and owned by the world; the wakers below act through them.
  Rigidbody* crate = nullptr;
  BoxCollider* ground = nullptr;
  void SetUp() override {
    // The base call empties the journal and has to stay, since this override replaces it.
    Bodies::SetUp();
    ground = box("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), false, "Ground");
    Object* o = world.createObject("Crate");
    // The crate comes to rest at about 0.5, so it starts with a short drop of 0.1.
    o->setPosition(Vec3(0, 0.6f, 0));
    o->addComponent<BoxCollider>();
    crate = o->addComponent<Rigidbody>();
    crate->mass = 5;
    steps(200);  // settles, then four seconds at rest
  }
  Vec3 at() const { return crate->object().position(); }
};

TEST_F(Sleep, ACrateAtRestStopsMovingAndReadsAtRest) {
  const Vec3 rest = at();
  EXPECT_NEAR(rest.y, 0.5f, 0.02f);
  steps(50);
  EXPECT_EQ(at(), rest);
  EXPECT_EQ(crate->velocity(), Vec3(0, 0, 0));
  EXPECT_EQ(crate->angularVelocity(), Vec3(0, 0, 0));
}

// One way to disturb the sleeping crate. The cause also becomes the test's name, so it may hold
// only letters, digits and underscores. The action is a plain function pointer, so its lambda must
// capture nothing and reach everything through the fixture.
struct Waker {
  const char* cause;
  void (*act)(Sleep&);
};

// GoogleTest finds this by argument lookup; without it, a failure would print the raw bytes of the
// struct.
void PrintTo(const Waker& w, std::ostream* os) { *os << w.cause; }

// Sleep is already a test fixture, so only the parameter interface is added to it.
struct Waking : Sleep, ::testing::WithParamInterface<Waker> {};

TEST_P(Waking, TheCauseWakesASleepingCrate) {
  const Vec3 rest = at();
  steps(20);
  // Makes sure the crate is truly still first; otherwise leftover settling could pass for waking.
  ASSERT_EQ(at(), rest);
  GetParam().act(*this);
  // 25 steps are half a second: a crate whose ground is gone falls about 1.3, and one sent up at 3
  // is still about 0.2 above its rest, both well past the 0.05 limit.
  steps(25);
  EXPECT_GT(glm::length(at() - rest), 0.05f) << GetParam().cause << " left it at rest";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, Waking,
    ::testing::Values(
        Waker{"velocity", [](Sleep& t) { t.crate->setVelocity(Vec3(0, 3, 0)); }},
        Waker{"impulse", [](Sleep& t) { t.crate->addForce(Vec3(0, 20, 0), ForceMode::Impulse); }},
        Waker{"teleport", [](Sleep& t) { t.crate->object().setPosition(Vec3(0, 3, 0)); }},
        Waker{"groundHidden", [](Sleep& t) { t.ground->object().hide(); }},
        Waker{"groundMovedAway", [](Sleep& t) { t.ground->object().setPosition(Vec3(0, -3, 0)); }},
        Waker{"solidPushedIntoIt",
              [](Sleep& t) {
                // The pusher's front face starts at x -2.5 and the crate's side is at -0.5, so 20
                // moves of 0.1 close the gap and the last 10 press into the crate. Each move gets
                // its own step, so the pusher arrives gradually and not in one jump.
                Object* p = &t.box("Pusher", Vec3(-3, 0.5f, 0), Vec3(1, 1, 1), false)->object();
                for (int i = 0; i < 30; ++i) {
                  p->setPosition(p->position() + Vec3(0.1f, 0, 0));
                  t.steps(1);
                }
              }},
        Waker{"worldGravityTurned", [](Sleep& t) { Physics::setGravity(t.world, Vec3(0, -9.81f, 6)); }}),
    [](const ::testing::TestParamInfo<Waker>& info) { return std::string(info.param.cause); });

}  // namespace
