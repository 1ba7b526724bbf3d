// The running-shoe gift: the challenge line before the first badge, the gift
// sequence after it, and the assistant's removal once the badge is stored.
#include <gtest/gtest.h>

#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/AgentScript.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/TriggerTalk.h"
#include "world/UIHolder.h"

namespace {

using testsupport::kFrame50;
// Delivers trigger entries to the assistant by hand and checks the outcome against the world
// clock. The fixture builds hub, widgets and player for each test; place() then adds the
// assistant, runs its first frame and hands over the remaining references. What follows depends on
// when Badge1 is stored: without it an entry only sets the challenge line, before the start it
// removes assistant and block, and after the start an entry runs the timed gift. That sequence
// takes the controls away at once and returns them at 17.5 s.
const char* const kChallenge = "I have something for you! You must prove yourself worthy first! Beat the first gym!";

// The manager, heads-up holder and hub sit on hidden objects (their own steps
// never run); the test hands them to the assistant after its start.
struct Gift : testsupport::WorldTest {
  // Members are initialised in declaration order, so hub must stand above the components added to
  // it, just as joystickRoot must precede its children and player its box.
  engine::Object* hub = world.createObject("Hub", nullptr, false);
  Manager* manager = hub->addComponent<Manager>();
  UIHolder* ui = hub->addComponent<UIHolder>();
  Player_Story* story = hub->addComponent<Player_Story>();
  FirstPersonController* mover = hub->addComponent<FirstPersonController>();

  engine::Object* joystickRoot = world.createObject("LJoystick");
  engine::Object* knob = world.createObject("Knob", joystickRoot);
  engine::Joystick* stick = world.createObject("Stick", joystickRoot)->addComponent<engine::Joystick>();
  engine::Text* guide = world.createObject("GuiderText", nullptr, false)->addComponent<engine::Text>();
  engine::Button* run = world.createObject("Run", nullptr, false)->addComponent<engine::Button>();
  engine::Image* blk = world.createObject("blk")->addComponent<engine::Image>();
  engine::Object* block = world.createObject("Block");
  engine::Object* body = world.createObject("Body");

  engine::Object* player = world.createObject("Player");
  engine::BoxCollider* playerBox = player->addComponent<engine::BoxCollider>();
  engine::Object* stranger = world.createObject("Stranger");
  engine::BoxCollider* strangerBox = stranger->addComponent<engine::BoxCollider>();

  // These stay null until place() runs, which lets a test store the badge before the assistant
  // starts.
  engine::Object* assistant = nullptr;
  AgentScript* agent = nullptr;
  TriggerTalk* talk = nullptr;
  engine::BoxCollider* box = nullptr;

  void SetUp() override {
    player->setTag("Player");
    // Far from the assistant's volume: the tests deliver the entries themselves.
    player->setPosition({100, 0, 0});
    stranger->setPosition({-100, 0, 0});
    manager->LJoystick = joystickRoot;
    ui->GuiderText = guide;
    ui->runButton = run;
    ui->blk = blk;
    story->FP = mover;
    stick->knob = knob;
  }
  // Assembles the assistant while hidden, so its components, block and body are all present when
  // the start runs in the single frame below. A test that wants the removal at the start has to
  // store Badge1 before calling this.
  void place() {
    assistant = world.createObject("Assistant", nullptr, false);
    agent = assistant->addComponent<AgentScript>();
    talk = assistant->addComponent<TriggerTalk>();
    box = assistant->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    agent->block = block;
    agent->body = body;
    assistant->show();
    // The Ref shows after the frame whether the object still exists. If the start removed it,
    // agent, talk and box point to destroyed components, so the function returns before writing
    // through them, and the caller must not use them either.
    engine::Ref<engine::Object> here(assistant);
    world.frame(kFrame50);
    if (!here.isSet()) return;  // removed at its start
    agent->M = manager;
    agent->ui = ui;
    agent->p = story;
  }
};

TEST_F(Gift, BeforeTheFirstBadgeOnlyTheChallenge) {
  place();
  EXPECT_FALSE(talk->enabled());
  EXPECT_EQ(agent->tlk.get(), talk);
  // The stranger goes first, while talk is still off, so a reaction to an untagged collider would
  // show.
  agent->OnTriggerEnter(*strangerBox);
  EXPECT_FALSE(talk->enabled());
  agent->OnTriggerEnter(*playerBox);
  EXPECT_TRUE(talk->enabled());
  EXPECT_EQ(talk->msg, kChallenge);
  // 20 s is longer than the 18.5 s the whole gift takes, so a sequence started by mistake would
  // have removed block and assistant by now.
  frames(50 * 20);
  EXPECT_TRUE(agent->object().shown());
  EXPECT_TRUE(block->shown());
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_TRUE(mover->enabled());
  EXPECT_FALSE(guide->object().shown());
}

TEST_F(Gift, BadgeAlreadyWonRemovesTheAssistantAndBlock) {
  Prefs::SetInt("Badge1", 1);
  engine::Ref<engine::Object> barrier(block);
  place();
  // Looked up by name, because the agent and assistant pointers no longer lead to a live object
  // here.
  EXPECT_EQ(world.find("Assistant"), nullptr);
  EXPECT_FALSE(barrier.isSet());
}

TEST_F(Gift, AfterTheBadgeTheGiftRunsOnceAndTheAssistantLeaves) {
  place();
  Prefs::SetInt("Badge1", 1);  // the gym is won during the scene
  // Stick and knob start away from zero so that their reset at the end of the gift can be seen.
  stick->setAxes({1, 0.5f});
  knob->setAnchoredPosition3D({40, 20, 3});
  engine::Ref<engine::Object> gone(assistant), barrier(block);
  const float t0 = world.time();
  // Steps to s seconds after t0. The margin of 1e-4 absorbs rounding from summing 0.02 s steps, so
  // until(2) does not run one frame too many.
  auto until = [&](float s) {
    while (world.time() < t0 + s - 1e-4f) world.frame(kFrame50);
  };

  agent->OnTriggerEnter(*playerBox);
  EXPECT_TRUE(talk->enabled());
  EXPECT_NE(talk->msg, kChallenge);
  EXPECT_TRUE(guide->object().shown());
  EXPECT_EQ(guide->text, "Assistant : Here, Your mom wanted to give you these shoes, they make you run faster!");
  EXPECT_FALSE(joystickRoot->shown());
  EXPECT_FALSE(mover->enabled());
  agent->OnTriggerEnter(*playerBox);  // again while it runs: no second gift

  // Checking one frame before and then at the due time pins the button's appearance to a single
  // 0.02 s frame; the later pairs, such as 15.98 and 16, work the same way.
  until(1.98f);
  EXPECT_FALSE(run->object().shown());
  until(2);
  EXPECT_TRUE(run->object().shown());
  until(5);
  EXPECT_EQ(guide->text, "Assistant : I believe there's a note inside the shoe, read it.");
  until(8);
  EXPECT_EQ(guide->text, "Note : Press the Run button to toggle between running and walking. Have a great day!");
  until(13);
  EXPECT_EQ(guide->text, "Assistant : Well, gotta go! Enjoy the rest of your day!");
  until(15.98f);
  EXPECT_TRUE(guide->object().shown());
  until(16);
  EXPECT_FALSE(guide->object().shown());
  until(17.48f);
  // The screen is fully covered one frame before the switch, so the hiding of the body and the
  // return of the controls happen behind it.
  EXPECT_NEAR(blk->fadeAlpha(), 1, 1e-5);
  EXPECT_TRUE(barrier.isSet());
  EXPECT_FALSE(joystickRoot->shown());
  until(17.5f);
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_TRUE(mover->enabled());
  EXPECT_FALSE(body->shown());
  // Body and trigger box go now, but the object carrying the script stays another second, during
  // which the cover fades back to 0.
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(engine::nearlyEqual(stick->rawAxes(), engine::Vec2(0, 0)));
  EXPECT_TRUE(engine::nearlyEqual(knob->anchoredPosition3D(), engine::Vec3(0, 0, 0)));
  // The block's removal is checked one frame after the switch, and the assistant's likewise one
  // frame after 18.5 s.
  frames(1);
  EXPECT_FALSE(barrier.isSet());
  EXPECT_TRUE(gone.isSet());
  until(18.48f);
  EXPECT_TRUE(gone.isSet());
  until(18.5f);
  frames(1);
  EXPECT_FALSE(gone.isSet());
  EXPECT_NEAR(blk->fadeAlpha(), 0, 1e-5);
  // The second entry started nothing: the joystick stayed shown.
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_TRUE(mover->enabled());
}

}  // namespace
