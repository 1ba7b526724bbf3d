// The wandering creature's modes: standing, drifting, holding its height, and
// the instant turn away from a wall ahead.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"
#include "world/AIMovement.h"

namespace {

// Runs one wandering creature through fixed 0.02 s frames and checks how each mode changes its
// position, heading and animator flags. creature() builds the object hidden, sets mode and speed,
// and only then shows it, so the component starts with those values in place. Random draws are
// either seeded, where a test asserts outcomes rather than single draws, or scripted, where it
// also checks how many draws were used. The wall test builds worlds of its own, because each
// obstacle turn needs a fresh start.
struct Wander : testsupport::WorldTest {
  AIMovement* creature(AIMovement::T mode, float speed, engine::Vec3 at = {0, 0, 0}) {
    engine::Object* o = world.createObject("Creature", nullptr, false);
    o->setPosition(at);
    auto* ai = o->addComponent<AIMovement>();
    ai->Moveable = mode;
    ai->speed = speed;
    o->show();
    return ai;
  }
};

TEST_F(Wander, StandingCreatureAnimatesAndTurnsButNeverMoves) {
  world.setRandom(std::make_unique<engine::GeneratorRandom>(7));
  AIMovement* ai = creature(AIMovement::T::No, 3, {1, 0, 2});
  // No animator on it or below: it gets one of its own.
  ASSERT_TRUE(ai->anim.isSet());
  EXPECT_EQ(&ai->anim->object(), &ai->object());
  EXPECT_TRUE(ai->move);  // the first phase walks
  EXPECT_TRUE(ai->anim->GetBool("Walk"));
  EXPECT_FALSE(ai->anim->GetBool("Idle"));
  bool idled = false;
  // 1000 frames make 20 s, long enough under this seed for the first walk phase to end. The flag
  // latches because the idle phase may be over again by the last frame.
  for (int i = 0; i < 50 * 20; ++i) {
    frames(1);
    idled = idled || ai->anim->GetBool("Idle");
    ASSERT_TRUE(engine::nearlyEqual(ai->object().position(), {1, 0, 2}));
  }
  EXPECT_TRUE(idled);
  EXPECT_TRUE(engine::nearlyEqual(ai->vec, {1, 0, 2}));
  // The distance between two unit vectors: 0.01 is a turn of about half a degree away from the
  // initial +z.
  EXPECT_GT(glm::length(ai->object().forward() - engine::Vec3(0, 0, 1)), 0.01f);
}

TEST_F(Wander, DriftingCreatureOnlyDriftsBackward) {
  engine::ScriptedRandom* draws = &testsupport::scriptedRandom(world);
  engine::Object* child = nullptr;
  AIMovement* ai = creature(AIMovement::T::ForwardOnly, 2);
  child = world.createObject("Mesh", &ai->object());
  auto* below = child->addComponent<engine::Animator>();
  frames(50 * 10);
  // Nothing was queued in the script, and no call was made: this mode runs without randomness.
  EXPECT_EQ(draws->calls(), 0);
  EXPECT_EQ(ai->anim.get(), below);  // found below the object
  EXPECT_FALSE(below->GetBool("Walk"));
  EXPECT_FALSE(below->GetBool("Idle"));
  // The drift runs along -z while the yaw stays 0, so the creature still faces +z and slides
  // backward: 500 frames are 10 s, at speed 2 that is z = -20.
  EXPECT_TRUE(engine::nearlyEqual(ai->myFwd, {0, 0, -1}));
  EXPECT_NEAR(ai->object().position().z, -2.0f * 10, 1e-3);
  EXPECT_NEAR(ai->object().eulerAngles().y, 0, 1e-3);
}

TEST_F(Wander, SceneFileSetsModeAndSpeedByName) {
  world.registerScene("Shore", {{"objects", nlohmann::json::array({{{"name", "Drifter"},
                                                                     {"components", nlohmann::json::array({{
                                                                         {"class", "AIMovement"},
                                                                         {"fields", {{"Moveable", "ForwardOnly"}, {"speed", 4}}},
                                                                     }})}}})}});
  world.loadScene("Shore");
  auto* ai = world.findComponent<AIMovement>();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->Moveable, AIMovement::T::ForwardOnly);
  // 50 frames are 1 s, so z reaches -4 only if mode and speed were both in force from the first
  // step.
  frames(50);
  EXPECT_NEAR(ai->object().position().z, -4, 1e-3);
}

TEST_F(Wander, FixedHeightCreatureKeepsItsStartHeight) {
  world.setRandom(std::make_unique<engine::GeneratorRandom>(3));
  AIMovement* ai = creature(AIMovement::T::YOnly, 1, {0, 5, 0});
  frames(2);
  EXPECT_EQ(ai->spotY, 5);
  // Each pass lifts the creature by 1.5 and one frame must bring it back to exactly 5. Without
  // that the lifts would add up to 30.
  for (int i = 0; i < 20; ++i) {
    ai->object().setPosition(ai->object().position() + engine::Vec3(0, 1.5f, 0));
    frames(1);
    ASSERT_EQ(ai->object().position().y, 5);
  }
}

TEST_F(Wander, WallWithinTwoUnitsTurnsAtOnce) {
  // Angles read back from 0 up to 360, so -180 appears as 180 and -90 as 270.
  const float headings[] = {180, 270, 90};  // present 0 minus 180, minus 90, plus 90
  for (int r = 0; r < 3; ++r) {
    engine::World w;
    auto random = std::make_unique<engine::ScriptedRandom>();
    // The queue order matters: the walk length is drawn first, the turn second. Six seconds
    // outlast the 25 frames (0.5 s) run below, so no new phase asks for a third draw.
    random->pushInt(6);  // walk for 6 seconds
    random->pushInt(r);  // the obstacle turn
    // Taken before the move, since the world owns the generator afterwards; the pointer is good as
    // long as w lives.
    engine::ScriptedRandom* draws = random.get();
    w.setRandom(std::move(random));
    engine::Object* wall = w.createObject("Wall");
    wall->setPosition({0, 0, 1.8f});
    wall->addComponent<engine::BoxCollider>();
    engine::Object* o = w.createObject("Creature", nullptr, false);
    auto* ai = o->addComponent<AIMovement>();
    ai->speed = 1;
    o->show();
    testsupport::frames(w, 25);
    EXPECT_EQ(draws->pending(), 0u) << r;
    EXPECT_NEAR(o->eulerAngles().y, headings[r], 1e-3) << r;
    EXPECT_NEAR(o->eulerAngles().x, 0, 1e-3) << r;
    // It walks on along the new heading, away from the wall.
    EXPECT_LT(o->position().z, 0.1f) << r;
    EXPECT_NEAR(glm::length(o->position()), 25 * 0.02f, 0.03f) << r;
  }
}

}  // namespace
