// The starter-choice scene from content, and the prologue's choose step.
#include <gtest/gtest.h>

#include <string>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/LookController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "episodes/Tut.h"
#include "episodes/TutorialPlayer.h"
#include "tests/episodes/EpisodeWorld.h"
#include "tests/episodes/PrologueStage.h"
#include "world/FirstPersonController.h"

using namespace engine;
using episodetest::runUntil;

namespace {

// Plays the starter choice in two settings: the tutorial scene from content, where tapping a
// creature leads to the menu, and the prologue's choose step, first on a small hand-built player
// and then in the full prologue scene. The two settings use the same key, Slot1, in different
// stores: the tutorial's choice goes to EncryptedPrefs, the prologue's to Prefs. Most tutorial
// tests wait for the choice view, act in it, and then measure what follows against world time.
struct TutorialScene : ::testing::Test {
  World world{episodetest::memoryStore()};
  Tut* tut = nullptr;

  void SetUp() override {
    world.loadScene("Tutorial");
    tut = world.findComponent<Tut>();
    ASSERT_NE(tut, nullptr);
  }
  // Runs after each test on this fixture, so a problem the world reports fails a test whose own
  // checks all passed.
  void TearDown() override { EXPECT_EQ(episodetest::problems(world), ""); }

  Vec3 at(const char* name) { return world.find(name)->position(); }
  // The second text being shown counts as the choice view being open; tests wait for this instead
  // of a fixed time.
  bool choiceOpen() { return tut->txt2->object().shown(); }
  bool inMenu() { return world.activeSceneName() == "Menu"; }
};

TEST_F(TutorialScene, MonologueThenTheChoiceView) {
  struct Line {
    float time;
    const char* text;
  };
  // Samples sit a tenth of a second from a change: still nothing at 4.9, the first line by 5.1,
  // then a new line every 7 s, at 12.1, 19.1 and 26.1. The times must stay in rising order,
  // because one world runs through them all.
  const Line lines[] = {{4.9f, ""},
                        {5.1f, "Welcome to this world filled with monsters!"},
                        {12.1f, "I have a tiny selection of rare monsters for you!"},
                        {19.1f, "Once selected, you will start your very own adventure!"},
                        {26.1f, "Take good care of your partner, it will take you far!"}};
  for (const Line& l : lines) {
    runUntil(world, [&] { return world.time() >= l.time; }, 60);
    EXPECT_EQ(tut->txt->text, l.text) << "at " << l.time;
  }
  EXPECT_TRUE(tut->cam->shown());
  EXPECT_FALSE(choiceOpen());
  runUntil(world, [&] { return world.time() >= 34.1f; }, 60);
  EXPECT_FALSE(tut->txt->object().shown());
  ASSERT_TRUE(runUntil(world, [&] { return choiceOpen(); }, 10));
  EXPECT_NEAR(world.time(), 36.0f, 0.05f);
  EXPECT_FALSE(tut->cam->shown());
  EXPECT_TRUE(tut->cam2->shown());
  // Showing the second camera object is not enough: the world's main camera must have changed to
  // it as well.
  EXPECT_EQ(&Camera::main(world)->object(), tut->cam2.get());
}

TEST_F(TutorialScene, DreltalAnimationTimer) {
  Animator* drel = tut->DrelAnim.get();
  runUntil(world, [&] { return world.time() >= 14.9f; }, 20);
  EXPECT_FALSE(drel->GetTrigger("One"));
  runUntil(world, [&] { return world.time() >= 15.1f; }, 20);
  // The trigger is set between 14.9 and 15.1 s and Idle turns true between 15.1 and 16.1 s, so the
  // samples fix the order as well as the times.
  EXPECT_TRUE(drel->GetTrigger("One"));
  EXPECT_FALSE(drel->GetBool("Idle"));
  runUntil(world, [&] { return world.time() >= 16.1f; }, 20);
  EXPECT_TRUE(drel->GetBool("Idle"));
}

// Each starter tapped in the choice view leads an empty story party; the
// episodes' starter is not touched.
TEST(TutorialChoice, EachStarterLeadsAnEmptyParty) {
  for (const char* species : {"Sirroden", "Dreltal", "Zadeshish"}) {
    SCOPED_TRACE(species);
    // Each round needs an empty party, hence a new world and store: a lead kept from the round
    // before would not be replaced.
    World world(episodetest::memoryStore());
    world.loadScene("Tutorial");
    Tut* tut = world.findComponent<Tut>();
    ASSERT_TRUE(runUntil(world, [&] { return tut->txt2->object().shown(); }, 40));
    episodetest::tapAt(world, world.find(species)->position());
    world.frame();
    // Read after the frame that handles the tap; the 2.5, 4.5, 9.5 and 12 s marks below all count
    // from here.
    const float tapped = world.time();
    EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), species);
    EXPECT_EQ(Prefs::GetInt("Completed"), 1);
    EXPECT_EQ(Prefs::GetInt("IO"), 1);
    EXPECT_FALSE(Prefs::HasKey("Slot1"));

    // Back to the monologue view, then the farewell line, visible.
    runUntil(world, [&] { return world.time() >= tapped + 2.5f; }, 5);
    EXPECT_TRUE(tut->cam->shown());
    EXPECT_FALSE(tut->txt2->object().shown());
    EXPECT_TRUE(tut->txt->object().shown());
    EXPECT_EQ(tut->txt->text, "A magnificant world lies ahead of you! Good luck and have fun!");
    runUntil(world, [&] { return world.time() >= tapped + 4.5f; }, 5);
    // A shown object can still be faded out, so the alpha is checked too.
    EXPECT_FLOAT_EQ(tut->txt->fadeAlpha(), 1.0f);
    runUntil(world, [&] { return world.time() >= tapped + 9.5f; }, 10);
    EXPECT_EQ(tut->txt->text, "");

    ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 5));
    EXPECT_NEAR(world.time() - tapped, 12, 0.05f);
    EXPECT_EQ(episodetest::problems(world), "");
  }
}

TEST_F(TutorialScene, ATapOnAnythingElseStartsNothing) {
  ASSERT_TRUE(runUntil(world, [&] { return choiceOpen(); }, 40));
  episodetest::tapAt(world, at("Pellivers"));  // off screen from this view: behind nothing
  world.frame();
  episodetest::tapAt(world, Vec3(0, 0, 2));  // the ground
  world.frame();
  episodetest::tapScreen(world, Vec2(960, 1070));  // the sky
  world.frame();
  // Longer than the 12 s from a choice to the menu, so a choice started by one of these taps would
  // have changed the scene by now.
  world.runFor(14);
  EXPECT_EQ(world.activeSceneName(), "Tutorial");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "");
  EXPECT_FALSE(Prefs::HasKey("Completed"));
}

TEST_F(TutorialScene, AFilledPartyKeepsItsLeadButTheSceneStillEnds) {
  // Stored after the scene has loaded, so the choice has to look at the slot's current value and
  // not at one taken during loading.
  EncryptedPrefs::SetString("Slot1", "Kondi");
  ASSERT_TRUE(runUntil(world, [&] { return choiceOpen(); }, 40));
  episodetest::tapAt(world, at("Zadeshish"));
  world.frame();
  ASSERT_TRUE(runUntil(world, [&] { return inMenu(); }, 13));
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Kondi");
  // Completed and IO go with a newly stored lead. With the slot already filled neither is written,
  // though the menu still loads.
  EXPECT_FALSE(Prefs::HasKey("Completed"));
  EXPECT_FALSE(Prefs::HasKey("IO"));
}

TEST_F(TutorialScene, ATapDuringTheMonologueChoosesAtOnce) {
  // Six seconds in, the first line is still up (5 to 12 s) and the choice view is 30 s away.
  world.runFor(6);
  episodetest::tapAt(world, at("Sirroden"));
  world.frame();
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Sirroden");
  // A second tap starts another choice; the first species stays.
  episodetest::tapAt(world, at("Dreltal"));
  world.frame();
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Sirroden");
  ASSERT_TRUE(runUntil(world, [&] { return inMenu(); }, 13));
  // Six seconds before the first tap plus the 12 s from choice to menu.
  EXPECT_NEAR(world.time(), 18, 0.1f);
}

TEST_F(TutorialScene, SpaceTogglesFastForward) {
  auto& input = world.module<InputModule>();
  input.pressKey(Key::Space);
  // Each press gets its own frame before the scale is read.
  world.frame();
  EXPECT_EQ(world.timeScale(), 2.0f);
  input.pressKey(Key::Space);
  world.frame();
  EXPECT_EQ(world.timeScale(), 1.0f);
}

// ---- the prologue's look-and-choose step ----

class ContinueProbe : public Component {
  // Counts calls to Continue4, so a test can tell whether the choose step has handed over, and how
  // often.
  ENGINE_COMPONENT(ContinueProbe)
 public:
  int continued = 0;
  void Continue4() { ++continued; }
  static void Describe(ClassDef<ContinueProbe>& d) { d.method("Continue4", &ContinueProbe::Continue4); }
};
ENGINE_CLASS(ContinueProbe)

struct ChooseStep : ::testing::Test {
  // Members are built in declaration order: the world has to stay first, the player before its
  // child camera, and the objects before the components added to them.
  World world{episodetest::memoryStore()};
  Object* player = world.createObject("Player");
  Object* camera = world.createObject("Camera", player);
  Object* model = world.createObject("Dreltal");
  Object* director = world.createObject("Director");
  LookController* look = player->addComponent<LookController>();
  TutorialPlayer* tp = player->addComponent<TutorialPlayer>();
  ContinueProbe* probe = director->addComponent<ContinueProbe>();

  void SetUp() override {
    camera->setTag(Camera::kMainTag);
    camera->addComponent<Camera>();
    model->setTag("Quorvet");
    // Straight ahead of the camera but out of the look ray's reach, until a test moves it closer.
    model->setPosition(Vec3(0, 0, 10));
    model->addComponent<BoxCollider>();
    world.frame();
    // Set after the first frame, so nothing the component does while starting up can replace the
    // probe.
    tp->na = probe;
  }
};

TEST_F(ChooseStep, ChooseStoresTheEpisodesStarterAndRemovesTheModel) {
  tp->start(tp->ChooseQVT());
  world.frame();
  // The step opens the choice and then waits; it hands over only once Choose has been called.
  EXPECT_TRUE(tp->choosingQVT);
  EXPECT_EQ(probe->continued, 0);
  tp->Choose("Dreltal");
  EXPECT_EQ(Prefs::GetString("Slot1"), "Dreltal");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "");
  EXPECT_FALSE(tp->choosingQVT);
  // The model's removal and the hand-over are both checked a frame after Choose, while the stored
  // name and the flag are there as soon as it returns.
  world.frame();
  EXPECT_EQ(world.find("Dreltal"), nullptr);
  EXPECT_EQ(probe->continued, 1);
  // A name without a model is stored all the same.
  tp->Choose("Nobody");
  EXPECT_EQ(Prefs::GetString("Slot1"), "Nobody");
}

TEST_F(ChooseStep, LookRayStopsTheTouchLookTwoFramesAfterItMeetsACreature) {
  // The fixture never assigns cam; the component has found the player's camera by itself.
  EXPECT_EQ(tp->cam.get(), camera);
  tp->start(tp->StartLooking());
  world.runFrames(3);
  EXPECT_TRUE(tp->lookTime);  // 10 units away: beyond the 7-unit ray
  model->setPosition(Vec3(0, 0, 6));
  world.frame();
  EXPECT_FALSE(tp->lookTime);
  // The frame that meets the creature clears lookTime. The touch look is still on one frame later
  // and goes off in the frame after that.
  world.frame();
  EXPECT_TRUE(look->enabled());
  world.frame();
  EXPECT_FALSE(look->enabled());
}

// The touch look is held for the choice only: choosing gives it back, and a
// look ray that meets a creature after the choice leaves it on.
TEST_F(ChooseStep, TheChoiceGivesTheTouchLookBack) {
  model->setPosition(Vec3(0, 0, 6));
  tp->start(tp->StartLooking());
  // One frame to meet the creature at 6 units, two more to switch the touch look off.
  world.runFrames(3);
  ASSERT_FALSE(look->enabled());
  tp->Choose("Dreltal");
  EXPECT_TRUE(look->enabled());

  // Choosing removes the first model, so the ray needs another creature to meet.
  Object* other = world.createObject("Sirroden");
  other->setTag("Quorvet");
  other->setPosition(Vec3(0, 0, 5));
  other->addComponent<BoxCollider>();
  tp->start(tp->StartLooking());
  // One frame more than it took to switch the look off before the choice, so a late switch-off
  // would show here.
  world.runFrames(4);
  EXPECT_FALSE(tp->lookTime);
  EXPECT_TRUE(look->enabled());
}

// In the prologue scene: the pen's first volume starts the look ray, the
// second opens the choice; the chosen starter is stored and the look comes
// back. The shore volume lowers the jump while the player stands in it.
TEST(PrologueScene, ThePenHoldsTheLookForTheChoiceAndTheShoreLowersTheJump) {
  prologuetest::PrologueStage stage;
  stage.throughOpening();
  TutorialPlayer& tp = stage.on<TutorialPlayer>("Player");
  LookController& look = stage.on<LookController>("Player");
  stage.enter("Environment/StarterPen/LookTrig");
  EXPECT_TRUE(tp.lookTime);
  EXPECT_TRUE(look.enabled());
  Object& camera = stage.at("Player/Camera");
  // Entering the volume only starts the ray; the camera must still be turned to the creature
  // before the look is held.
  camera.lookAt(stage.at("Environment/StarterPen/Dreltal").position());
  stage.frames(3);
  EXPECT_FALSE(tp.lookTime);
  EXPECT_FALSE(look.enabled());

  stage.enter("Environment/StarterPen/StarterTrig");
  EXPECT_TRUE(tp.choosingQVT);
  // Clicks the real button instead of calling Choose, which also covers the button's link to the
  // choice in the scene.
  stage.click("Canvas/ChoicePanel/DreltalButton");
  EXPECT_EQ(Prefs::GetString("Slot1"), "Dreltal");
  EXPECT_TRUE(look.enabled());
  stage.frames(2);
  EXPECT_EQ(stage.director->girlTalkIndex, 1);  // the hand-over began

  FirstPersonController& fp = *stage.director->fp;
  EXPECT_FLOAT_EQ(fp.jumpHeight, 5.0f);
  stage.enter("ShoreTrig");
  EXPECT_FLOAT_EQ(fp.jumpHeight, 3.5f);
  stage.leave();
  EXPECT_FLOAT_EQ(fp.jumpHeight, 5.0f);
}

}  // namespace
