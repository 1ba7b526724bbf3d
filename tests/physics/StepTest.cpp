/*
 * Checks how many fixed steps a frame runs, that equal runs end in equal positions, and that a
 * scene file sets collider and body fields. StepCounter counts FixedUpdate calls, which are
 * compared with the physics module's own count. The first two tests build fresh Worlds and not the
 * fixture's, so each run starts from time zero; the scene test uses the fixture's world and
 * journal.
 */
#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/core/Describe.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physicstest;

namespace {

class StepCounter : public Component {
  ENGINE_COMPONENT(StepCounter)
 public:
  int steps = 0;
  float seen = 0;
  void FixedUpdate() override {
    ++steps;
    // Read inside a fixed step, the frame time is the step's 0.02, not the 1/60 of the frame
    // around it.
    seen = world().frameTime();
  }
};
ENGINE_CLASS(StepCounter)

using Steps = PhysicsFixture;

TEST_F(Steps, StepsPerFrameFollowScaledTime) {
  struct Case {
    float scale;
    std::vector<int> perFrame;  // first six frames at 60 per second
  };
  // After k frames the total is k × scale / 60 / 0.02, rounded down. At scale 1 that is 0, 1, 2,
  // 3, 4, 5; at scale 2 it is 1, 3, 5, 6, 8, 10, so the frames differ by 1, 2, 2, 1, 2, 2. The
  // sixth total falls exactly on a whole number, so a time sum that came out slightly short would
  // lose a step there.
  const Case cases[] = {
      {1.0f, {0, 1, 1, 1, 1, 1}},
      {2.0f, {1, 2, 2, 1, 2, 2}},
      {0.0f, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    World w;
    auto* counter = w.createObject("c")->addComponent<StepCounter>();
    w.setTimeScale(c.scale);
    std::vector<int> got;
    int before = 0;
    for (int i = 0; i < 6; ++i) {
      w.frame(kTicksPerSecond / 60);
      // The counter only grows, so the steps of this frame are the difference from the last
      // reading.
      got.push_back(counter->steps - before);
      before = counter->steps;
    }
    EXPECT_EQ(got, c.perFrame) << "scale " << c.scale;
    EXPECT_EQ(w.module<PhysicsModule>().steps(), counter->steps);
    // At scale 0 no step runs and seen keeps its initial 0, so there is nothing to compare.
    if (counter->steps) {
      EXPECT_EQ(counter->seen, 0.02f);
    }
  }
  World w;
  auto* counter = w.createObject("c")->addComponent<StepCounter>();
  for (int i = 0; i < 60; ++i) w.frame(kTicksPerSecond / 60);
  // One second of frames holds 1 / 0.02 = 50 steps, with none lost or gained by rounding.
  EXPECT_EQ(counter->steps, 50);
}

TEST_F(Steps, SameInputsGiveTheSameMotion) {
  // Each call builds its whole world anew, so the second run can inherit nothing from the first.
  auto run = [] {
    World w;
    Object* g = w.createObject("Ground");
    g->setPosition(Vec3(0, -0.5f, 0));
    g->addComponent<BoxCollider>()->size = Vec3(20, 1, 20);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 5; ++i) {
      Object* o = w.createObject("B");
      // The sideways offsets make the balls strike each other off centre and scatter, so a
      // difference in how contacts are handled would show in where they end.
      o->setPosition(Vec3(0.3f * i, 1.0f + 1.1f * i, 0.1f * i));
      o->addComponent<SphereCollider>();
      bodies.push_back(o->addComponent<Rigidbody>());
    }
    for (int i = 0; i < 120; ++i) w.frame(kTicksPerSecond / 60);
    std::vector<Vec3> out;
    for (auto* b : bodies) out.push_back(b->object().position());
    return out;
  };
  // Compared without a tolerance: the results must match exactly, not just closely.
  EXPECT_EQ(run(), run());
}

TEST_F(Steps, SceneFileWithCollidersLoads) {
  // The zone's sphere is centred at y 1.5 with radius 1 and overlaps the player from the start.
  // The player has no gravity, so it stays inside; the walker at x 5 is out of reach.
  world.registerScene("Field", nlohmann::json::parse(R"({
    "objects": [
      {"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0],
       "components": [{"class": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
      {"name": "Zone", "position": [0, 1, 0],
       "components": [{"class": "SphereCollider", "fields": {"radius": 1, "isTrigger": true, "center": [0, 0.5, 0]}},
                      {"class": "ContactProbe", "fields": {"label": "z"}}]},
      {"name": "Player", "tag": "Player", "position": [0, 1, 0],
       "components": [{"class": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "direction": "Y"}},
                      {"class": "Rigidbody", "fields": {"mass": 70, "useGravity": false, "freezeRotationX": true}}]},
      {"name": "Walker", "position": [5, 1, 0],
       "components": [{"class": "CharacterController", "fields": {"height": 1.9, "radius": 0.3, "center": [0, 0.1, 0]}}]}
    ]})"));
  world.loadScene("Field");
  Object* player = world.find("Player");
  ASSERT_NE(player, nullptr);
  auto* capsule = player->getComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction, CapsuleDirection::Y);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  EXPECT_TRUE(player->getComponent<Rigidbody>()->freezeRotationX);
  EXPECT_FLOAT_EQ(world.find("Walker")->getComponent<CharacterController>()->radius, 0.3f);
  EXPECT_TRUE(world.find("Zone")->getComponent<Collider>()->isTrigger);
  steps(1);
  // Only the zone carries a probe, and its lowest point at 0.5 clears the ground, so the player's
  // Enter is the only line.
  EXPECT_EQ(take(), (Journal{"z.Enter Player"}));

  world.registerScene("Bad", nlohmann::json::parse(R"({"objects": [{"name": "A",
    "components": [{"class": "CapsuleCollider", "fields": {"direction": "W"}}]}]})"));
  try {
    world.loadScene("Bad");
    FAIL() << "loaded a faulty scene";
  } catch (const SceneError& e) {
    // The message has to name the field that holds the unknown value.
    EXPECT_NE(std::string(e.what()).find("direction"), std::string::npos) << e.what();
  }
  EXPECT_NE(world.find("Player"), nullptr);  // nothing of the faulty file entered
}

}  // namespace
