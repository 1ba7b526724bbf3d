// The chapters' own controls and volumes, from their scene files: the
// heads-up buttons that reach the player's mover, the save points outside the
// health centres, the mart's storage terminal, the video spot and the fisher
// who turns to the player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "StoryDriver.h"
#include "creatures/Slots.h"
#include "engine/input/LookController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "world/BallController.h"
#include "world/UIHolder.h"

namespace {

class ChapterControls : public storytest::StoryTest {
 protected:
  ChapterControls() : StoryTest("controls", 6) {}

  void open(const std::string& scene) {
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 5);
    s.world().loadScene(scene);
    s.runFor(1.5);
  }
  // Stands still at `at` until the body rests on the ground.
  void settleAt(const engine::Vec3& at) {
    s.teleport(at);
    ASSERT_TRUE(s.runUntil([&] { return s.hub()->FP->isGrounded; }, 3)) << log();
    s.runFor(0.5);
  }
};

TEST_F(ChapterControls, TheJumpButtonLiftsThePlayerWhoLandsAndWalksOn) {
  open("Outside");
  // On the road north of home, clear of every volume.
  settleAt({0, 0, 40});
  engine::Object& player = s.player();
  const float ground = player.position().y;
  ASSERT_TRUE(s.hub()->FP->isGrounded);

  ASSERT_TRUE(s.click("Canvas/RegScreen/Jump")) << log();
  float top = ground;
  ASSERT_TRUE(s.runUntil([&] {
    top = std::max(top, player.position().y);
    return top > ground + 1 && s.hub()->FP->isGrounded;
  }, 4)) << "highest " << top << " from " << ground << "\n" << log();
  // A jump of 5 units a second under gravity rises about 1.3.
  EXPECT_GT(top, ground + 1.0f);
  EXPECT_LT(top, ground + 2.0f);
  s.runFor(0.5);
  EXPECT_NEAR(player.position().y, ground, 0.05f);

  const float z = player.position().z;
  s.world().module<engine::InputModule>().setJoystick("Movement", {0, 1});
  s.runFor(1);
  s.world().module<engine::InputModule>().setJoystick("Movement", {0, 0});
  EXPECT_GT(player.position().z, z + 3) << log();
  EXPECT_NEAR(player.position().y, ground, 0.05f);
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

// Off the edge of the map the player falls, and the volume below the world
// puts them down on the return spot of the centre they used, where they land
// and stay.
TEST_F(ChapterControls, AFallOffTheMapLandsOnTheCentresReturnSpot) {
  open("Outside2");
  const engine::Vec3 door = s.object("Durnhold/CentreDoor")->position();
  s.teleport(door + engine::Vec3(0, 0, 3));
  ASSERT_TRUE(s.enter(door)) << log();
  const engine::Vec3 spot = s.hub()->M->CenterReturnSpot->position();
  s.teleport({460, 13, 1000});
  ASSERT_TRUE(s.runUntil([&] { return s.player().position().y < -5; }, 3)) << log();
  ASSERT_TRUE(s.runUntil([&] { return glm::distance(s.player().position(), spot) < 0.1f; }, 5)) << log();
  s.runFor(2);
  EXPECT_NEAR(glm::distance(s.player().position(), spot), 0, 0.1f);
  EXPECT_TRUE(s.hub()->FP->isGrounded);
}

TEST_F(ChapterControls, BikeButtonAndSensitivitySliderReachTheMover) {
  open("Outside2");
  FirstPersonController& fp = *s.hub()->FP;
  fp.running = true;
  fp.Speed = 0.2f;
  ASSERT_TRUE(s.click("Canvas/RegScreen/Bike")) << log();
  EXPECT_FALSE(fp.running);
  EXPECT_FLOAT_EQ(fp.Speed, 0.2f);

  EXPECT_FALSE(s.shown("Canvas/RegScreen/PauseScreen"));
  ASSERT_TRUE(s.click("Canvas/RegScreen/OptionsButton")) << log();
  ASSERT_TRUE(s.shown("Canvas/RegScreen/PauseScreen"));
  s.object("Canvas/RegScreen/PauseScreen/Sensitivity")->getComponent<engine::Slider>()->slide(0.6f);
  s.runFor(0.1);
  EXPECT_FLOAT_EQ(s.player().getComponent<engine::LookController>()->rotationSpeed, 0.6f);
  ASSERT_TRUE(s.click("Canvas/RegScreen/PauseScreen/Resume")) << log();
  EXPECT_FALSE(s.shown("Canvas/RegScreen/PauseScreen"));
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

// Leaving a centre stores the spot outside its door under the chapter's keys,
// so the chapter opens there again; the first chapter's keys carry no number
// and its spawn stays at home.
TEST_F(ChapterControls, TheSavePointOutsideEachCentreIsWhereTheChapterOpensAgain) {
  const struct {
    int chapter;
    const char* scene;
    const char* town;
    const char* suffix;
    engine::Vec3 spawn;
  } rows[] = {{1, "Outside", "Tessomb", "", {0, 0, 0}},
              {2, "Outside2", "Durnhold", "2", {290, 13, 1024}},
              {3, "Outside3", "Lakmere", "3", {-20, 0, 124}},
              {4, "Outside4", "NetherLution", "4", {-20, 0, 104}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.scene);
    Prefs::SetInt("Scene", r.chapter);
    open(r.scene);
    const std::string suffix = r.suffix;
    EXPECT_FALSE(Prefs::HasKey("PlayerX" + suffix));
    const engine::Vec3 spot = s.object(std::string(r.town) + "/SavePoint")->position();
    s.teleport(spot);
    s.runFor(0.3);
    const engine::Vec3 at = s.player().position();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerX" + suffix), at.x);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerY" + suffix), at.y);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerZ" + suffix), at.z);
    EXPECT_NEAR(glm::distance(at, spot), 0, 0.1f);

    s.world().loadScene(r.scene);
    s.runFor(0.1);
    const engine::Vec3 back = s.player().position();
    EXPECT_NEAR(glm::distance(back, r.spawn), 0, 0.1f) << back.x << " " << back.y << " " << back.z;
  }
}

TEST_F(ChapterControls, TheMartTerminalOpensTheStorageBoxWhichItsCloseButtonShuts) {
  open("Outside");
  UIHolder& ui = *s.world().findComponent<UIHolder>();
  s.teleport(s.object("Orlane/MartReturn")->position());
  ASSERT_TRUE(s.enter(s.object("Orlane/MartDoor")->position())) << log();
  s.teleport(s.object("Mart/Computer")->position());
  ASSERT_TRUE(s.runUntil([&] { return ui.computerScreen->shown(); }, 1)) << log();
  ASSERT_TRUE(s.click("Canvas/ComputerScreen/Close")) << log();
  EXPECT_TRUE(s.runUntil([&] { return !ui.computerScreen->shown(); }, 2)) << log();
  // Walking off the terminal does not open it again.
  s.teleport(s.object("Mart/MartSpot")->position());
  s.runFor(1.5);
  EXPECT_FALSE(ui.computerScreen->shown());
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

// Buying one of the three better balls puts it on the centre's ball display.
TEST_F(ChapterControls, TheMartsBallButtonsSetTheCentresBallDisplay) {
  open("Outside4");
  BallController& display = *s.hub()->M->CenterGO->child("BallDisplay")->getComponent<BallController>();
  UIHolder& ui = *s.world().findComponent<UIHolder>();
  s.teleport(s.object("Olopton/MartReturn")->position());
  ASSERT_TRUE(s.enter(s.object("Olopton/MartDoor")->position())) << log();
  s.teleport(s.object("Mart/Counter")->position());
  ASSERT_TRUE(s.runUntil([&] { return ui.marketScreen->shown(); }, 5)) << log();
  const struct {
    const char* button;
    engine::Material* material;
  } rows[] = {{"SuperCapsora", display.SuperBall}, {"ExtremeCapsora", display.ExtremeBall},
              {"GreatCapsora", display.GreatBall}};
  for (const auto& r : rows) {
    ASSERT_TRUE(s.click(std::string("Canvas/MarketScreen/One/") + r.button)) << log();
    EXPECT_EQ(display.m->sharedMaterial(), r.material) << r.button;
  }
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

TEST_F(ChapterControls, TheVideoSpotOffersItsButtonOnlyWhileThePlayerStandsThere) {
  open("Outside");
  const engine::Vec3 spot = s.object("Orlane/VideoSpot")->position();
  EXPECT_FALSE(s.shown("Canvas/RegScreen/AdPrompt"));
  s.teleport(spot);
  s.runFor(0.2);
  ASSERT_TRUE(s.shown("Canvas/RegScreen/AdPrompt"));
  ASSERT_TRUE(s.click("Canvas/RegScreen/AdPrompt/Watch")) << log();
  s.teleport(spot + engine::Vec3(6, 0, 0));
  s.runFor(0.2);
  EXPECT_FALSE(s.shown("Canvas/RegScreen/AdPrompt"));
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

TEST_F(ChapterControls, TheFisherTurnsAwayWhenThePlayerComesNear) {
  open("Outside");
  engine::Object& fisher = *s.object("Tessomb/Fisher");
  const engine::Quat before = fisher.rotation();
  s.teleport(fisher.position() + engine::Vec3(1.5f, 0, 0));
  s.world().frame();
  // The turn is a quarter or a half turn at once; the fisher's own slow turns
  // move far less in two frames.
  const float cosHalf = std::abs(glm::dot(before, fisher.rotation()));
  EXPECT_LT(cosHalf, std::cos(glm::radians(45.0f) / 2)) << log();
}

TEST_F(ChapterControls, ThePlayersSlotMirrorFollowsTheStoredHealth) {
  open("Outside3");
  EncryptedPrefs::SetFloat("ZadeshishHealth", 12);
  s.runFor(1);
  EXPECT_FLOAT_EQ(s.player().getComponent<Slots>()->Slot1Health, 12);
}

}  // namespace
