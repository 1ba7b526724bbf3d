#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

using namespace engine;
using namespace physicstest;

namespace {

struct Triggers : PhysicsFixture {
  BoxCollider* volume = nullptr;
  BoxCollider* player = nullptr;
  void SetUp() override {
    PhysicsFixture::SetUp();
    volume = box("Volume", Vec3(0, 0, 0), Vec3(4, 4, 4), true, "Zone");
    player = box("Player", Vec3(10, 0, 0), Vec3(1, 1, 1), false, "Player");
    probe(&volume->object(), "v");
    probe(&player->object(), "p");
  }
};

TEST_F(Triggers, EnterThenStayFromTheNextStepThenLeave) {
  steps(2);
  EXPECT_TRUE(take().empty());
  player->object().setPosition(Vec3(1, 0, 0));
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
  steps(2);
  EXPECT_EQ(take(), (Journal{"v.Stay Player", "p.Stay Zone", "v.Stay Player", "p.Stay Zone"}));
  player->object().setTag("Other");  // read at delivery
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Stay Other", "p.Stay Zone"}));
  player->object().setPosition(Vec3(2.3f, 0, 0));  // still overlapping the edge
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Stay Other", "p.Stay Zone"}));
  player->object().setPosition(Vec3(10, 0, 0));
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Exit Other", "p.Exit Zone"}));
  steps(1);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 0);
}

TEST_F(Triggers, FrameTimeInsideContactHandlersIsTheStep) {
  world.setTimeScale(0.5f);
  player->object().setPosition(Vec3(0, 0, 0));
  for (int i = 0; i < 4; ++i) world.frame(kTicksPerSecond / 30);
  auto* p = volume->object().getComponent<ContactProbe>();
  ASSERT_FALSE(p->frameTimes.empty());
  for (float t : p->frameTimes) EXPECT_EQ(t, 0.02f);
}

TEST_F(Triggers, VolumeShownOrEnabledAroundAStandingColliderEnters) {
  volume->object().hide();
  player->object().setPosition(Vec3(0, 0, 0));
  steps(2);
  EXPECT_TRUE(take().empty());
  volume->object().show();
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
  volume->setEnabled(false);
  steps(1);
  // The volume's object is still shown, so its probe hears the leave too.
  EXPECT_EQ(take(), (Journal{"v.Exit Player", "p.Exit Zone"}));
  volume->setEnabled(true);
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
}

TEST_F(Triggers, HidingEitherSideLeavesHeardOnlyByTheActiveSide) {
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  take();
  volume->object().hide();
  steps(1);
  EXPECT_EQ(take(), (Journal{"p.Exit Zone"}));
  volume->object().show();
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
  player->object().hide();
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Exit Player"}));
  player->object().show();  // re-shown inside the volume
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
}

TEST_F(Triggers, DisabledComponentsGetNothingTestedAtEachCall) {
  Object& v = volume->object();
  ContactProbe* late = probe(&v, "late");
  late->setEnabled(false);
  ContactProbe* first = v.getComponent<ContactProbe>();
  // The first probe enables the later one, which then hears the same contact.
  first->onEnter = [late](ContactProbe&, Collider&) { late->setEnabled(true); };
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "late.Enter Player", "p.Enter Zone"}));
  first->setEnabled(false);
  steps(1);
  EXPECT_EQ(take(), (Journal{"late.Stay Player", "p.Stay Zone"}));
}

TEST_F(Triggers, AFailingHandlerEndsOnlyItself) {
  Object& v = volume->object();
  v.getComponent<ContactProbe>()->onEnter = [](ContactProbe&, Collider&) {
    Ref<Object> unset;
    (void)unset->name();
  };
  probe(&v, "second");
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "second.Enter Player", "p.Enter Zone"}));
  EXPECT_EQ(world.log().count(LogLevel::Error, "ContactProbe.OnTriggerEnter on Volume"), 1);
}

TEST_F(Triggers, ChangingTheTriggerFlagEndsTheContact) {
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  take();
  volume->isTrigger = false;  // two solids without a body: no contact of either kind
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Exit Player", "p.Exit Zone"}));
  volume->isTrigger = true;
  steps(1);
  EXPECT_EQ(take(), (Journal{"v.Enter Player", "p.Enter Zone"}));
}

// Two trigger volumes that stand still can never report a contact: a pile of
// them is not paired at all, while a moving collider among them enters each.
// A volume that gets a body becomes one that moves and pairs anew.
TEST_F(Triggers, StandingVolumesAreNotPairedWhileAMoverEntersEach) {
  std::vector<BoxCollider*> pile;
  for (int i = 0; i < 200; ++i) pile.push_back(box("Pile", Vec3(0, 0, 0), Vec3(3, 3, 3), true, "Pile"));
  probe(&pile[0]->object(), "pile0");
  steps(3);
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 0);
  EXPECT_TRUE(take().empty());

  player->object().setPosition(Vec3(0, 0, 0));  // a solid walks into the pile and the volume
  steps(1);
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 201);
  Journal j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "p.Enter Pile"), 200);
  EXPECT_EQ(std::count(j.begin(), j.end(), "pile0.Enter Player"), 1);

  player->object().setPosition(Vec3(10, 0, 0));
  steps(1);
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 0);
  take();
  auto* rb = pile[1]->object().addComponent<Rigidbody>();
  rb->useGravity = false;
  rb->isKinematic = true;
  steps(1);
  j = take();
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 200);  // the moving volume with every other one
  EXPECT_EQ(std::count(j.begin(), j.end(), "pile0.Enter Pile"), 1);
}

// A body or a controller that stands still is not tested again, and its
// contacts go on as if it were: stays every step, a leave once it moves out.
TEST_F(Triggers, MoversAtRestKeepTheirContactsUntilTheyMove) {
  auto* rb = player->object().addComponent<Rigidbody>();
  rb->useGravity = false;
  Object* walker = world.createObject("Walker");
  walker->setTag("Walker");
  walker->setPosition(Vec3(-1.5f, 0, 1.5f));
  auto* cc = walker->addComponent<CharacterController>();
  player->object().setPosition(Vec3(1, 0, 0));
  steps(1);
  Journal j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Enter Player"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Enter Walker"), 1);
  steps(3);
  j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Stay Player"), 3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Stay Walker"), 3);
  cc->move(Vec3(0, 0, 0));  // a move that goes nowhere changes nothing
  steps(1);
  j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Stay Walker"), 1);
  // Out past the volume's corner, where the bounds still meet.
  cc->move(Vec3(-0.9f, 0, 0.9f));
  rb->setVelocity(Vec3(500, 0, 0));
  steps(1);
  j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Exit Walker"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "v.Exit Player"), 1);
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 0);
}

TEST_F(Triggers, DestroyedSideIsSilentTheOtherHearsTheLeave) {
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  take();
  // Destroyed in a frame without a physics step: the leave comes at removal.
  world.destroy(&volume->object());
  world.frame(kTicksPerSecond / 100);
  EXPECT_EQ(take(), (Journal{"p.Exit Zone"}));
  steps(2);
  EXPECT_TRUE(take().empty());

  // Destroyed before a step: the step ends the pair.
  BoxCollider* other = box("Other", Vec3(0, 0, 0), Vec3(3, 3, 3), true, "Zone2");
  probe(&other->object(), "o");
  steps(1);
  EXPECT_EQ(take(), (Journal{"p.Enter Zone2", "o.Enter Player"}));  // sides in order of registration
  world.destroy(&player->object());
  steps(1);
  EXPECT_EQ(take(), (Journal{"o.Exit Player"}));
}

TEST_F(Triggers, ALeaveHandlerMayDestroyDuringRemoval) {
  BoxCollider* extra = box("Extra", Vec3(30, 0, 0), Vec3(1, 1, 1), false);
  Ref<Object> doomed(&extra->object());
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  take();
  player->object().getComponent<ContactProbe>()->onExit = [&](ContactProbe&, Collider&) { world.destroy(doomed); };
  world.destroy(&volume->object());
  world.frame(kTicksPerSecond / 100);  // removal: the player's leave destroys `Extra`
  EXPECT_EQ(take(), (Journal{"p.Exit Zone"}));
  EXPECT_TRUE(doomed.isSet());  // goes at the next end of frame
  steps(2);
  EXPECT_FALSE(doomed.isSet());
  EXPECT_FALSE(Physics::raycast(world, Vec3(30, 0, -5), Vec3(0, 0, 1)));
}

TEST_F(Triggers, SceneSwitchClearsPairsSilently) {
  world.registerScene("Empty", nlohmann::json::object());
  world.keep(&player->object());
  player->object().setPosition(Vec3(0, 0, 0));
  steps(1);
  take();
  world.switchScene("Empty");
  world.frame(kTicksPerSecond / 100);
  steps(2);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world.module<PhysicsModule>().contactCount(), 0);
}

}  // namespace
