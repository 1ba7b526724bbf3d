// The first-person mover: joystick walking in the object's own frame, the
// walk and idle flags, freezing, running, jumping from the ground.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"

using namespace engine;

namespace {

// The player is created hidden, so a test can still drop a reference or add scene objects before
// show() lets the creation steps run.
struct Mover : testsupport::WorldTest {
  Object* player = nullptr;
  FirstPersonController* fp = nullptr;
  Animator* anim = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    world.createObject("Stick")->addComponent<Joystick>();
    player = world.createObject("Player", nullptr, false);
    body = player->addComponent<Rigidbody>();
    // Without gravity the walking tests can expect y to stay at 0. The jump test switches it back
    // on, because it has to fall onto the ground first.
    body->useGravity = false;
    player->addComponent<CapsuleCollider>();
    player->addComponent<LookController>();
    anim = player->addComponent<Animator>();
    fp = player->addComponent<FirstPersonController>();
    fp->anim = anim;
  }
  void show() { player->show(); }
  // Sets the "Movement" axes directly in the input module. The axes stay in force until the next
  // push, so several steps can follow a single call.
  void push(Vec2 axes) { world.module<InputModule>().setJoystick("Movement", axes); }
  bool walkFlag() const { return anim->GetBool("Walk"); }
  bool idleFlag() const { return anim->GetBool("Idle"); }
};

TEST_F(Mover, DiagonalPushMovesInTheObjectsOwnFrameWithoutTimeScaling) {
  show();
  player->setEulerAngles(Vec3(0, 90, 0));  // forward is +x, right is -z
  push(Vec2(0.7f, 0.7f));
  steps(1);
  Vec3 p = player->position();
  // Each axis contributes 0.1 × 0.7 × 0.7 = 0.049 per step, so the distance falls faster than the
  // push does. Heading 90 sends the right-hand part to negative z.
  EXPECT_NEAR(p.x, 0.049f, 1e-5f);
  EXPECT_NEAR(p.z, -0.049f, 1e-5f);
  EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  EXPECT_TRUE(walkFlag());
  EXPECT_FALSE(idleFlag());
  // A full push forward, three steps in one frame: 0.1 each.
  player->setPosition(Vec3(0, 0, 0));
  player->setEulerAngles(Vec3(0, 0, 0));
  push(Vec2(0, 1));
  // All three physics steps fall inside a single frame. Movement applied once per frame would give
  // 0.1 here instead of 0.3.
  world.frame(3 * kPhysicsStepTicks);
  EXPECT_NEAR(player->position().z, 0.3f, 1e-5f);
  // Back at rest: idle, no move.
  push(Vec2(0, 0));
  steps(2);
  EXPECT_NEAR(player->position().z, 0.3f, 1e-5f);
  EXPECT_FALSE(walkFlag());
  EXPECT_TRUE(idleFlag());
}

TEST_F(Mover, WalkingNeedsCanWalkWhichEveryEnableRestores) {
  show();
  EXPECT_TRUE(fp->canWalk);
  // canWalk off: a push does nothing, not even to the flags.
  fp->canWalk = false;
  // Idle is raised by hand so that the check below can tell a flag left alone from a flag cleared.
  anim->SetBool("Idle", true);
  push(Vec2(1, 0));
  steps(2);
  EXPECT_EQ(player->position(), Vec3(0, 0, 0));
  EXPECT_TRUE(idleFlag());
  EXPECT_FALSE(walkFlag());
  // Stop: idle and disabled; enabling walks again.
  fp->canWalk = true;
  steps(1);
  EXPECT_TRUE(walkFlag());
  Vec3 before = player->position();
  fp->Stop();
  EXPECT_FALSE(fp->enabled());
  EXPECT_FALSE(fp->canWalk);
  EXPECT_TRUE(idleFlag());
  EXPECT_FALSE(walkFlag());
  // The push to the right is still in force, so the unchanged position is due to Stop and not to
  // missing input.
  steps(2);
  EXPECT_EQ(player->position(), before);
  fp->setEnabled(true);
  // Nobody sets canWalk after Stop cleared it; enabling alone has to bring it back, and the step
  // below then moves by a full 0.1.
  EXPECT_TRUE(fp->canWalk);
  steps(1);
  EXPECT_NEAR(player->position().x, before.x + 0.1f, 1e-5f);
}

TEST_F(Mover, RunAndBikeSpeeds) {
  show();
  struct Press {
    const char* op;
    bool running;
    float speed;
  };
  // The order of the rows matters, since each press starts from the state the previous one left.
  // Run flips running and switches between 0.2 and 0.11. Bike clears running but sets 0.2, so the
  // Run after it turns running on again.
  const Press presses[] = {{"Run", true, 0.2f},   {"Run", false, 0.11f}, {"Run", true, 0.2f},
                           {"Bike", false, 0.2f}, {"Run", true, 0.2f},   {"Bike", false, 0.2f},
                           {"Bike", false, 0.2f}, {"Run", true, 0.2f},   {"Run", false, 0.11f}};
  for (const Press& p : presses) {
    world.invoke(*fp, p.op);
    EXPECT_EQ(fp->running, p.running) << p.op;
    EXPECT_FLOAT_EQ(fp->Speed, p.speed) << p.op;
  }
  // The speed survives disabling.
  fp->setEnabled(false);
  fp->setEnabled(true);
  EXPECT_FLOAT_EQ(fp->Speed, 0.11f);
}

TEST_F(Mover, JumpsOnlyFromTheGround) {
  Object* ground = world.createObject("Ground");
  ground->setTag("Ground");
  // The box is 1 unit tall, so its top lies at y = -1.5 + 0.5 = -1, below the player's start. That
  // leaves a fall during which the first jump must be refused.
  ground->setPosition(Vec3(0, -1.5f, 0));
  ground->addComponent<BoxCollider>()->size = Vec3(20, 1, 20);
  Object* wall = world.createObject("Wall");
  // The wall has no ground tag, and its near face is at x = 3 - 0.5 = 2.5, in the way of the
  // sideways push below.
  wall->setPosition(Vec3(3, 0, 0));
  wall->addComponent<BoxCollider>()->size = Vec3(1, 4, 4);
  show();
  body->useGravity = true;
  body->setVelocity(Vec3(1, 0, 0));
  // Airborne: nothing.
  fp->PlayerJump();
  EXPECT_EQ(world.log().count(LogLevel::Info, "jump"), 0);
  // The limit of 60 steps keeps a player that never lands from hanging the test; the assertion
  // after the loop then reports it.
  for (int i = 0; i < 60 && !fp->isGrounded; ++i) steps(1);
  ASSERT_TRUE(fp->isGrounded);
  // Touching another object leaves the ground flag as it is.
  body->setVelocity(Vec3(3, 0, 0));
  steps(40);
  EXPECT_TRUE(fp->isGrounded);
  fp->PlayerJump();
  // The jump sets the whole velocity: straight up at 5, with no sideways part left from the move
  // into the wall.
  EXPECT_EQ(body->velocity(), Vec3(0, 5, 0));
  EXPECT_EQ(world.log().count(LogLevel::Info, "jump"), 1);
  for (int i = 0; i < 10 && fp->isGrounded; ++i) steps(1);
  EXPECT_FALSE(fp->isGrounded);
  // A speed of 1 differs from the jump's 5, so a jump that wrongly acted in the air would show in
  // the velocity.
  body->setVelocity(Vec3(0, 1, 0));
  fp->PlayerJump();
  EXPECT_EQ(body->velocity(), Vec3(0, 1, 0));
}

TEST_F(Mover, CreationTakesItsPartsAndLetsThePlayerThroughWater) {
  // The water has to exist before show(), because the creation step is what makes the player's
  // capsule ignore its collider.
  Object* water = world.createObject("Water");
  auto* waterBox = water->addComponent<BoxCollider>();
  show();
  EXPECT_TRUE(Physics::isIgnored(world, waterBox, player->getComponent<CapsuleCollider>()));
  EXPECT_EQ(fp->myTransform.get(), player);
  EXPECT_EQ(fp->myRigidbody.get(), body);
  fp->OnSliderChange(0.75f);
  EXPECT_FLOAT_EQ(player->getComponent<LookController>()->rotationSpeed, 0.75f);
}

TEST_F(Mover, WithoutWaterOrAnimatorItStillWalks) {
  // Cleared before show(), so that creation and the walking step both run without an animator, and
  // no water object exists either.
  fp->anim = nullptr;
  show();
  push(Vec2(0, -0.5f));
  steps(1);
  // Half a push backwards gives 0.1 × 0.5 × 0.5 = 0.025, and the sign of the axis is kept.
  EXPECT_NEAR(player->position().z, -0.025f, 1e-6f);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

}  // namespace
