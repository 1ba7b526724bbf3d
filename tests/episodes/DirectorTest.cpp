// The prologue director's frame: the time scale under Space, Pause and Quit,
// the player's controls, the facing and zoom sequences, and what it does
// when an object it looks up is missing.
#include <gtest/gtest.h>

#include "PrologueStage.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "episodes/prologue/NewAssets1.h"

using namespace engine;
using namespace prologuetest;

namespace {

struct Director : ::testing::Test, PrologueStage {};

TEST_F(Director, CreationMarksThePrologueAsPlayedAndFindsItsHolders) {
  EXPECT_EQ(Prefs::GetInt("Played"), 1);
  EXPECT_TRUE(director->ui.isSet());
  // Started on its own, the scene makes its results holder, which outlives the scene.
  ASSERT_TRUE(director->na.isSet());
  world.registerScene("Elsewhere", {{"objects", nlohmann::json::array()}});
  world.switchScene("Elsewhere");
  world.frame();
  EXPECT_NE(world.findComponent<NewAssets1>(), nullptr);
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
}

TEST_F(Director, TimeScaleUnderSpacePauseAndQuit) {
  struct Step {
    const char* what;
    float before;
    float after;
  };
  // Each action starts from the scale of the row before it.
  const Step steps[] = {
      {"Space", 1, 2},  {"Space", 2, 1},  {"Pause", 1, 0},  {"Space", 0, 1},  {"Space", 1, 2},
      {"Pause", 2, 0},  {"Pause", 0, 1},  {"Space", 1, 2},  {"Pause", 2, 0},  {"Quit", 0, 1},
  };
  throughOpening();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_FLOAT_EQ(world.timeScale(), s.before);
    if (std::string(s.what) == "Space")
      press(Key::Space);
    else if (std::string(s.what) == "Pause")
      click("Canvas/Pause");
    else
      click("Canvas/PausePanel/QuitButton");
    EXPECT_FLOAT_EQ(world.timeScale(), s.after);
  }
}

TEST_F(Director, QuitWhilePausedLeavesForTheMenuWithNoResults) {
  throughOpening();
  click("Canvas/Pause");
  ASSERT_FLOAT_EQ(world.timeScale(), 0);
  EXPECT_TRUE(at("Canvas/PausePanel").shown());
  const int ads = interstitials();
  click("Canvas/PausePanel/QuitButton");
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
  EXPECT_EQ(interstitials() - ads, 1);
  EXPECT_EQ(Prefs::GetInt("Played"), 0);
  seconds(10);
  EXPECT_FALSE(world.find("Canvas")->child("ResultPanel")->shown());
}

TEST_F(Director, ControlsFreezeAndFreeThePlayer) {
  throughOpening();
  auto& stick = on<Joystick>("Canvas/Joystick");
  for (int other : {0, 3, -1}) {
    director->Controls(other);
    EXPECT_TRUE(director->fp->enabled()) << other;
    EXPECT_TRUE(stick.object().shown()) << other;
  }
  stick.setAxes(Vec2(1, 0));
  director->Controls(1);
  EXPECT_FALSE(director->fp->enabled());
  EXPECT_FALSE(stick.object().shown());
  EXPECT_EQ(stick.rawAxes(), Vec2(0, 0));
  stick.setAxes(Vec2(0, 1));
  director->Controls(2);
  EXPECT_TRUE(director->fp->enabled());
  EXPECT_TRUE(stick.object().shown());
  EXPECT_EQ(stick.rawAxes(), Vec2(0, 0));
}

TEST_F(Director, FacingSequencesStopOneFrameAfterTheFlagClears) {
  throughOpening();
  Camera& camera = *Camera::main(world);
  const size_t before = world.scheduler().runningSequences();
  director->start(director->FaceVasht());
  director->start(director->FaceVasht2());
  const Vec3 target = director->vashtTarget->position();
  frames(1);
  EXPECT_NEAR(glm::dot(player().forward(), glm::normalize(Vec3(target.x, 0, target.z) -
                                                          Vec3(player().position().x, 0, player().position().z))),
              1.0f, 1e-4f);
  EXPECT_NEAR(player().forward().y, 0.0f, 1e-6f);  // turned about the vertical axis only
  EXPECT_NEAR(glm::dot(camera.object().forward(), glm::normalize(target - camera.object().position())), 1.0f, 1e-4f);

  director->lookVasht = false;
  player().setRotation(Quat(1, 0, 0, 0));
  camera.object().setRotation(Quat(1, 0, 0, 0));
  frames(1);
  EXPECT_EQ(world.scheduler().runningSequences(), before);
  EXPECT_NEAR(player().forward().z, 1.0f, 1e-6f);
  EXPECT_NEAR(camera.object().forward().z, 1.0f, 1e-6f);
}

// Kept as they are on purpose: the zooms step one degree a frame and stop only
// at exactly 40 (in) or 60 (out); a field of view that steps past its mark
// goes on to the camera's limit and the zoom never ends.
TEST_F(Director, ZoomInStopsAtForty) {
  throughOpening();
  Camera& camera = *Camera::main(world);
  const size_t before = world.scheduler().runningSequences();
  ASSERT_FLOAT_EQ(camera.fieldOfView(), 60);
  director->start(director->CamZoomIn());
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 59);
  frames(19);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 40);
  frames(5);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 40);
  EXPECT_EQ(world.scheduler().runningSequences(), before);
}

TEST_F(Director, AZoomThatStepsPastItsMarkNeverEnds) {
  throughOpening();
  Camera& camera = *Camera::main(world);
  const size_t before = world.scheduler().runningSequences();
  camera.setFieldOfView(59.5f);
  director->start(director->CamZoomOut());
  frames(150);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 179);  // the camera's limit
  EXPECT_EQ(world.scheduler().runningSequences(), before + 1);
}

TEST_F(Director, JumpHeightFromTheVolumes) {
  throughOpening();
  world.send(&director->object(), "LessVert");
  EXPECT_FLOAT_EQ(director->fp->jumpHeight, 3.5f);
  world.send(&director->object(), "MoreVert");
  EXPECT_FLOAT_EQ(director->fp->jumpHeight, 5);
}

TEST_F(Director, AdvertisingButtons) {
  const int ads = interstitials();
  director->Adz();
  EXPECT_EQ(interstitials() - ads, 1);
  click("Canvas/PausePanel/AdButton");  // hidden: no click
  at("Canvas/PausePanel").show();
  click("Canvas/PausePanel/AdButton");
  EXPECT_EQ(world.adsSecond().calls().count("onBackPressed"), 1);
  EXPECT_EQ(world.activeSceneName(), "New");
}

// Objects looked up by name or tag that the scene lacks: each step that
// needs one is left undone with a warning, and the prologue goes on.
TEST(DirectorMissing, ObjectsLeaveTheirStepsUndone) {
  PrologueStage s(false);
  nlohmann::json scene = SceneLoader::readFile(s.world.contentDir() + "/scenes/New.json", "scene");
  auto& objects = scene["objects"];
  for (auto it = objects.begin(); it != objects.end();)
    it = (*it)["name"] == "EndTrig" || (*it)["name"] == "WaterTrig" ? objects.erase(it) : std::next(it);
  for (auto& o : objects)
    if (o["name"] == "Environment")
      for (auto& child : o["children"])
        if (child["name"] == "Vasht") child.erase("tag");
  s.world.registerScene("New", scene);
  s.open();
  s.throughOpening();
  for (const char* name : {"object named \"WaterTrig\"", "object named \"EndTrig\"", "object tagged \"Dastro\""})
    EXPECT_EQ(s.world.log().count(LogLevel::Warning, std::string("no ") + name), 1) << name;
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  EXPECT_FALSE(s.director->arr.isSet());
  // The hand-over still ends; there is no water volume to show.
  for (const char* p : {"Environment/Potion1", "Environment/Potion2", "Environment/Potion3"}) s.enter(p);
  s.seconds(4.5);
  s.enter("Environment/MaryRoot/Mary");
  s.seconds(30);
  EXPECT_EQ(s.director->girlTalkIndex, 2);
  EXPECT_TRUE(s.director->fp->enabled());
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
}

}  // namespace
