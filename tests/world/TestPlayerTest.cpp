// The prototype movers: the bare joystick walk, the test player's spawns,
// throws and counters, and the character-controller mover.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "world/FPSControllerNEW.h"
#include "world/TestPlayer.h"
#include "world/lolmovement.h"

using namespace engine;
using json = nlohmann::json;

namespace {

struct Prototypes : testsupport::WorldTest {
  // The stick has to exist before push() is used, so fixtures that override SetUp call this one
  // first. CharacterMover also finds it by name.
  void SetUp() override { world.createObject("Stick")->addComponent<Joystick>(); }
  void push(Vec2 axes) { world.module<InputModule>().setJoystick("Movement", axes); }
  // Objects already marked for destruction are left out, so a count drops as soon as removal is
  // requested.
  int named(const std::string& name) {
    int n = 0;
    for (Object* o : world.objects())
      if (o->name() == name && !o->destroying()) ++n;
    return n;
  }
};

TEST_F(Prototypes, BareWalkTranslatesLikeTheMover) {
  Object* o = world.createObject("Walker");
  o->addComponent<lolmovement>();
  push(Vec2(-0.5f, 1));
  steps(2);
  // A full axis moves 0.1 per step: two steps at -0.5 give -0.1 on x, and two at 1 give 0.2 on z.
  EXPECT_NEAR(o->position().x, -0.1f, 1e-6f);
  EXPECT_NEAR(o->position().z, 0.2f, 1e-6f);
}

struct TestPlayers : Prototypes {
  TestPlayer* tp = nullptr;
  Object* player = nullptr;
  void SetUp() override {
    Prototypes::SetUp();
    // Showing the player spawns the first monster at once, so the templates must be registered
    // before any test calls show().
    for (const char* m : {"OrangeMonster", "BlueMonster", "GreenMonster"}) world.registerTemplate(m, {{"name", m}});
    world.registerTemplate("Ball", {{"name", "Ball"},
                                    {"components", json::array({{{"class", "Rigidbody"}, {"fields", {{"useGravity", false}}}}})}});
    world.createObject("L");
    world.createObject("L2");
    // Created hidden, so the labels, throw spot and ball below are all assigned before the
    // component starts. Each test calls show() itself, after any setup of its own.
    player = world.createObject("Player", nullptr, false);
    tp = player->addComponent<TestPlayer>();
    tp->ZR = world.createObject("ZR")->addComponent<Text>();
    tp->CZ = world.createObject("CZ")->addComponent<Text>();
    Object* spot = world.createObject("ThrowSpot");
    spot->setPosition(Vec3(1, 2, 3));
    spot->setEulerAngles(Vec3(0, 90, 0));
    tp->ThrowSpot = spot;
    tp->Ball = world.getTemplate("Ball");
  }
};

// Orange comes at 0 s, blue at 10, green at 20, then the series repeats from 30. The runs stop
// just before or after those moments, at 9.9, 10.1, 20.1, 29.9, 30.2 and 50.2 s.
TEST_F(TestPlayers, ASeriesOfThreeSpawnsBeginsEveryThirtySeconds) {
  player->show();
  EXPECT_EQ(named("OrangeMonster"), 1);
  world.runFor(9.9);
  EXPECT_EQ(named("BlueMonster"), 0);
  EXPECT_EQ(named("L"), 1);
  world.runFor(0.2);
  EXPECT_EQ(named("BlueMonster"), 1);
  // Both objects are gone by the time of the blue spawn; at 9.9 s L was still there.
  EXPECT_EQ(named("L") + named("L2"), 0);
  world.runFor(10);
  EXPECT_EQ(named("GreenMonster"), 1);
  world.runFor(9.8);
  EXPECT_EQ(named("OrangeMonster"), 1);
  world.runFor(0.3);
  EXPECT_EQ(named("OrangeMonster"), 2);
  world.runFor(20);
  EXPECT_EQ(named("GreenMonster"), 2);
  // Both green monsters must stand on the same fixed spot, so a repeat spawn does not shift.
  for (Object* o : world.objects())
    if (o->name() == "GreenMonster") {
      EXPECT_EQ(o->position(), Vec3(20, 2, 635));
    }
}

TEST_F(TestPlayers, ThrowsUntilTheBallsRunOut) {
  Prefs::SetInt("ZR", 12);
  player->show();
  world.frame();
  EXPECT_EQ(tp->ZR->text, "Zandrels : 12");
  EXPECT_EQ(tp->CZ->text, "Balls: 30");
  tp->Throw();
  ASSERT_EQ(named("Ball"), 1);
  Object* ball = world.find("Ball");
  EXPECT_EQ(ball->position(), Vec3(1, 2, 3));
  // The label follows the count on the next frame, not inside Throw().
  world.frame();
  EXPECT_EQ(tp->CZ->text, "Balls: 29");
  Vec3 v = ball->getComponent<Rigidbody>()->velocity();
  // The spot is yawed 90 degrees, so its forward is world +X and the ball's speed, about 1.67,
  // shows on x with nothing on z.
  EXPECT_NEAR(v.x, 100 * (1.0f / 60), 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-4f);
  tp->balls = 0;
  tp->Throw();
  EXPECT_EQ(named("Ball"), 1);
  // A throw with no balls left must neither spawn one nor take the count below zero.
  EXPECT_FLOAT_EQ(tp->balls, 0);
}

TEST_F(TestPlayers, JumpNeedsGroundBelowAndRunToggles) {
  auto* body = player->addComponent<Rigidbody>();
  // With gravity off, the velocity changes only through the jump, so it can be compared exactly.
  body->useGravity = false;
  player->show();
  steps(1);
  tp->PlayerJump();
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
  Object* ground = world.createObject("Ground");
  // The slab is 0.2 thick, so its top lies at y = -0.9, a little under the player's origin.
  ground->setPosition(Vec3(0, -1, 0));
  ground->addComponent<BoxCollider>()->size = Vec3(10, 0.2f, 10);
  // A step has to pass before the new ground is noticed and a jump is allowed.
  steps(1);
  EXPECT_TRUE(tp->isGrounded);
  tp->PlayerJump();
  EXPECT_EQ(body->velocity(), Vec3(0, 5, 0));
  tp->Run();
  EXPECT_FLOAT_EQ(tp->Speed, 0.2f);
  tp->Run();
  EXPECT_FLOAT_EQ(tp->Speed, 0.11f);
}

struct CharacterMover : Prototypes {
  FPSControllerNEW* fc = nullptr;
  CharacterController* cc = nullptr;
  Animator* anim = nullptr;
  // The trailing underscore keeps this field from hiding the steps() helper that the tests call.
  AudioSource* steps_ = nullptr;
  Object* player = nullptr;
  void SetUp() override {
    Prototypes::SetUp();
    Object* ground = world.createObject("Ground");
    // The box is 1 high and centred at -0.5, which puts the walking surface at y = 0.
    ground->setPosition(Vec3(0, -0.5f, 0));
    ground->addComponent<BoxCollider>()->size = Vec3(100, 1, 100);
    player = world.createObject("Player", nullptr, false);
    player->setPosition(Vec3(0, 1.05f, 0));
    cc = player->addComponent<CharacterController>();
    steps_ = player->addComponent<AudioSource>();
    steps_->setClip(world.assets().clip("Step"));
    anim = player->addComponent<Animator>();
    fc = player->addComponent<FPSControllerNEW>();
    fc->bodyAnim = anim;
    fc->moveFJ = world.find("Stick")->getComponent<Joystick>();
    player->show();
  }
};

TEST_F(CharacterMover, WalksWithFlagsAndFootstepsAndStaysOnTheGround) {
  // The fixture does not assign character, so the mover must have found the controller on its own
  // object.
  EXPECT_EQ(fc->character.get(), cc);
  push(Vec2(0, 1));
  world.runFor(1.0);
  EXPECT_TRUE(fc->walking);
  EXPECT_TRUE(anim->GetBool("walk"));
  EXPECT_FALSE(anim->GetBool("idle"));
  EXPECT_NEAR(player->position().z, 4.0f, 0.2f);
  EXPECT_NEAR(player->position().y, 1.05f, 0.1f);
  // Footsteps at once and then every 0.6 s (plus the frame that finds the timer run down).
  EXPECT_EQ(world.module<AudioModule>().count(AudioEvent::Kind::Play, "Step"), 2);
  // Equal axes count as not walking.
  push(Vec2(0.5f, -0.5f));
  steps(2);
  EXPECT_FALSE(fc->walking);
  EXPECT_TRUE(anim->GetBool("idle"));
  world.frame();
  EXPECT_FLOAT_EQ(fc->walkTimer, 0);
  // Standing a long time does not build up a fall speed.
  push(Vec2(0, 0));
  world.runFor(5);
  // A fall speed that built up for five seconds at ordinary gravity would be far below this bound.
  EXPECT_GT(fc->veloc.y, -0.5f);
}

TEST_F(CharacterMover, CrouchJumpAndFrozenFlags) {
  fc->ToggleCrouch();
  EXPECT_TRUE(fc->playerCrouch);
  EXPECT_FLOAT_EQ(cc->height, 0.6f);
  EXPECT_EQ(cc->center, Vec3(0, 0, 0));
  float y = player->position().y;
  fc->ToggleCrouch();
  EXPECT_FLOAT_EQ(cc->height, 1.9f);
  // Standing up also lifts the player by 2 units. No step runs in between, so the move happens
  // within the call, as does the jump of 8 below.
  EXPECT_NEAR(player->position().y, y + 2, 1e-3f);
  y = player->position().y;
  fc->Jump();
  EXPECT_NEAR(player->position().y, y + 8, 1e-3f);
  fc->canWalk = false;
  // Set by hand so that the last check proves a frozen mover clears idle, rather than finding it
  // unset.
  anim->SetBool("idle", true);
  push(Vec2(1, 0));
  steps(1);
  EXPECT_FALSE(anim->GetBool("walk"));
  EXPECT_FALSE(anim->GetBool("idle"));
}

// With editor on, the Vertical axis decides the flags and the joystick is left alone. The sign
// matters: 1 counts as walking, while -1 counts as idle.
TEST_F(CharacterMover, KeyboardModeOnlySetsTheFlags) {
  fc->editor = true;
  world.module<InputModule>().setAxis("Vertical", 1);
  steps(2);
  EXPECT_TRUE(fc->walking);
  EXPECT_TRUE(anim->GetBool("walk"));
  world.module<InputModule>().setAxis("Vertical", -1);
  steps(1);
  EXPECT_FALSE(fc->walking);
  EXPECT_TRUE(anim->GetBool("idle"));
}

}  // namespace
