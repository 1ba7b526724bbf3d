// Heads-up holders: the panel toggles, the repel bar and its run-out, the
// switch buttons, and the clip library that outlives its scene.
#include <nlohmann/json.hpp>

#include "WarpWorld.h"
#include "engine/animation/Animator.h"
#include "world/Audio_Story.h"
#include "world/CanvasHolder.h"

using namespace engine;
using namespace warptest;

namespace {

// Exercises the heads-up holders on top of the shared warp world. SetUp puts a CanvasHolder on the
// object that already carries the UIHolder, links the hub and gives it its panels and repel
// widgets. The toggle test reads animator states; the repel tests write the hub's RepelTime, run a
// frame and read bar, flag and status object. The last two tests load another scene and do not use
// the fixture's holder afterwards.
struct Canvas : WarpWorld {
  CanvasHolder* holder = nullptr;
  Object* status = nullptr;
  Animator* statusAnim = nullptr;
  void SetUp() override {
    WarpWorld::SetUp();
    Object* canvas = &ui->object();
    holder = canvas->addComponent<CanvasHolder>();
    holder->P = hub;  // the hub is hidden, so it is not found by type
    status = world.createObject("RepelStatus", canvas);
    statusAnim = status->addComponent<Animator>();
    holder->RepelStatus = status;
    holder->RepelBar = world.createObject("RepelBar", status)->addComponent<Image>();
    holder->BadgePanel = world.createObject("Badges", canvas)->addComponent<Animator>();
    holder->QuorvetPanel = world.createObject("Party", canvas)->addComponent<Animator>();
  }
};

TEST_F(Canvas, TogglesAlternateFromOpenEachWithItsOwnFlag) {
  EXPECT_EQ(holder->ui.get(), ui);
  holder->BadgePanelToggle();
  EXPECT_EQ(holder->BadgePanel->currentState(), "BadgeOpen");
  holder->BadgePanelToggle();
  EXPECT_EQ(holder->BadgePanel->currentState(), "BadgeClose");
  holder->QuorvetPanelToggle();
  EXPECT_EQ(holder->QuorvetPanel->currentState(), "PPOpen");
  // The third badge toggle opens again although a party toggle came in between. With one shared
  // flag this fourth call overall would have closed it.
  holder->BadgePanelToggle();
  EXPECT_EQ(holder->BadgePanel->currentState(), "BadgeOpen");
  holder->QuorvetPanelToggle();
  EXPECT_EQ(holder->QuorvetPanel->currentState(), "PPClose");
}

TEST_F(Canvas, RepelBarFollowsAndTheRunOutPlaysOnceThenHides) {
  holder->maxRepelTime = 4;
  // A time of 0 before any repel was active is not a run-out, so no animation may play.
  world.frame();
  EXPECT_FALSE(holder->repel);
  EXPECT_TRUE(statusAnim->plays().empty());
  hub->RepelTime = 2;
  world.frame();
  // 2 of 4 seconds left fills half the bar.
  EXPECT_FLOAT_EQ(holder->RepelBar->fillAmount(), 0.5f);
  EXPECT_TRUE(holder->repel);
  hub->RepelTime = 0;
  world.frame();
  EXPECT_FALSE(holder->repel);
  EXPECT_EQ(statusAnim->playCount("RepelOut"), 1);
  EXPECT_TRUE(status->shown());
  // 0.9 s and then 1.1 s after the run-out bracket the moment the status object hides.
  world.runFor(0.9);
  EXPECT_TRUE(status->shown());
  world.runFor(0.2);
  EXPECT_FALSE(status->shown());
  world.runFor(1.0);
  EXPECT_EQ(statusAnim->playCount("RepelOut"), 1);
}

TEST_F(Canvas, NoFullDurationGivesAWholeBarNotANan) {
  hub->RepelTime = 3;
  world.frame();
  // maxRepelTime is not set here. Time left still has to read as a full bar and no time as an
  // empty one, where 0 / 0 would give NaN.
  EXPECT_FLOAT_EQ(holder->RepelBar->fillAmount(), 1.0f);
  hub->RepelTime = 0;
  world.frame();
  EXPECT_FLOAT_EQ(holder->RepelBar->fillAmount(), 0.0f);
}

TEST_F(Canvas, SwitchButtonsDoNothingInTheCraftingScene) {
  world.registerScene("Zemblor", nlohmann::json::parse(R"({"objects": [{"name": "Crafting"}]})"));
  world.loadScene("Zemblor");
  Object* canvas = world.createObject("Canvas2");
  auto* holder2 = canvas->addComponent<UIHolder>();
  holder2->SwitchQuorvet("Slot2");
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

TEST_F(Canvas, AudioLibrarySurvivesSceneLoads) {
  world.registerScene("A", nlohmann::json::parse(R"({"objects": [{"name": "Plain"}]})"));
  Object* lib = world.createObject("Audio");
  lib->addComponent<Audio_Story>();
  world.loadScene("A");
  EXPECT_NE(world.findComponent<Audio_Story>(), nullptr);
  EXPECT_EQ(world.findComponent<UIHolder>(), nullptr);
}

}  // namespace
