// Episode "2" from its scene file: start-up by starter, the lab entrance, the
// professor's dialogue with its log step, and the exit.
#include <gtest/gtest.h>

#include <string>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/ui/Widgets.h"
#include "episodes/Two.h"
#include "tests/episodes/EpisodeWorld.h"
#include "world/FirstPersonController.h"

using namespace engine;
using episodetest::runUntil;

namespace {

// Plays the episode from its scene file by sending its director the messages "One" and "Finish",
// clicking canvas buttons and running frames until a moment or state is reached. The saved slots
// must be written before the scene loads, since start-up picks the starter from them, so `load`
// does both in that order and then runs one frame. Later checks go through `two`, and TearDown
// expects the world to have gathered no problems.
struct EpisodeTwo : ::testing::Test {
  World world{episodetest::memoryStore()};
  Two* two = nullptr;

  void load(const std::string& plainSlot, const std::string& storySlot = "") {
    if (!plainSlot.empty()) Prefs::SetString("Slot1", plainSlot);
    if (!storySlot.empty()) EncryptedPrefs::SetString("Slot1", storySlot);
    world.loadScene("2");
    two = world.findComponent<Two>();
    ASSERT_NE(two, nullptr);
    world.frame();
  }
  void TearDown() override { EXPECT_EQ(episodetest::problems(world), ""); }
  // The path is relative to the canvas. The frame after the click lets its effects, such as a
  // change of scene, take place before the caller checks them.
  void click(const char* path) {
    world.find("Canvas")->child(path)->getComponent<Button>()->click();
    world.frame();
  }
  // Refers to the live caption, so each call sees the current line; use it only while scene "2" is
  // active.
  const std::string& line() { return two->cc->text; }
};

TEST_F(EpisodeTwo, StartUpShowsTheStarterAndHidesTheLab) {
  struct Case {
    const char* plain;
    const char* story;
    const char* shown;
    const char* picture;
  };
  // A plain slot that names one of the three models wins even over a different story slot, as
  // "Zadeshish" does over "Dreltal". Any other name, such as "Kondi", counts as no choice in
  // either slot.
  const Case cases[] = {{"Sirroden", "", "Sirroden", "SirrodenLog"},
                        {"Zadeshish", "Dreltal", "Zadeshish", "ZadeshishLog"},
                        {"Dreltal", "", "Dreltal", "DreltalLog"},
                        // A prologue left before the choice: the story lead, else Sirroden.
                        {"", "Dreltal", "Dreltal", "DreltalLog"},
                        {"Kondi", "Zadeshish", "Zadeshish", "ZadeshishLog"},
                        {"", "Kondi", "Sirroden", "SirrodenLog"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plain) + "/" + c.story);
    // Each row gets its own world and store, so a slot written for one row cannot decide the next.
    World w(episodetest::memoryStore());
    if (*c.plain) Prefs::SetString("Slot1", c.plain);
    if (*c.story) EncryptedPrefs::SetString("Slot1", c.story);
    w.loadScene("2");
    w.frame();
    Two* t = w.findComponent<Two>();
    for (const char* model : {"Sirroden", "Dreltal", "Zadeshish"})
      EXPECT_EQ(w.find("Player")->child(model)->shown(), std::string(model) == c.shown) << model;
    EXPECT_EQ(t->qvtIMG->sprite->name, c.picture);
    // The check writes nothing.
    EXPECT_EQ(Prefs::GetString("Slot1"), c.plain);
    EXPECT_FLOAT_EQ(t->top->fadeAlpha(), 0);
    EXPECT_FLOAT_EQ(t->bttm->fadeAlpha(), 0);
    // `find` gives null for a hidden object, which is how these are checked; `child` does reach
    // hidden ones, as the model loop above needs.
    for (const char* hidden : {"myscreen", "QVTPanel", "tap", "czm", "EndTrigger"})
      EXPECT_EQ(w.find(hidden), nullptr) << hidden;
    EXPECT_EQ(episodetest::problems(w), "");
  }
}

TEST_F(EpisodeTwo, SignInOpensTheLabWithTheHintInTheSystemLanguage) {
  const std::pair<SystemLanguage, const char*> hints[] = {
      {SystemLanguage::English, "Talk to the Professor."}, {SystemLanguage::Korean, "교수와 상담하십시오."},
      {SystemLanguage::Portuguese, "Fale com o Professor."}, {SystemLanguage::Spanish, "Habla con el profesor."},
      {SystemLanguage::Thai, "คุยกับศาสตราจารย์"},           {SystemLanguage::Other, "Talk to the Professor."}};
  load("Dreltal");
  // Signing in again simply replaces the hint, so one scene serves for every row; a language
  // without its own text gets the English one.
  for (const auto& [language, hint] : hints) {
    world.app().setSystemLanguage(language);
    two->SignIn();
    EXPECT_EQ(two->DirectionText->text, hint);
  }
  world.frame();
  EXPECT_EQ(world.find("Blocker"), nullptr);
  EXPECT_EQ(world.find("Arrow"), nullptr);
  EXPECT_TRUE(two->cscreen->shown());
  EXPECT_TRUE(two->animPanel->isPlaying());
  EXPECT_TRUE(two->apSource->isPlaying());
}

TEST_F(EpisodeTwo, ProfessorDialogueWaitsForTheLogToOpenAndClose) {
  load("Zadeshish");
  Object* director = &two->object();
  // The message takes effect before `send` returns: the walk lock, the hidden joystick and the
  // first line are checked without running a frame.
  world.send(director, "One");
  const float begun = world.time();
  EXPECT_FALSE(two->fpc->canWalk);
  EXPECT_FALSE(two->joystick->shown());
  EXPECT_EQ(line(), "Prof : Hello! Glad to see you again!");
  runUntil(world, [&] { return world.time() >= begun + 12.1f; }, 20);
  EXPECT_EQ(line(), "Prof : Here is a zandrel log, use it to track your zandrel!");
  runUntil(world, [&] { return world.time() >= begun + 18.1f; }, 20);
  EXPECT_TRUE(two->panel->shown());
  EXPECT_TRUE(two->tap->shown());
  world.runFor(30);  // waits without limit
  EXPECT_EQ(line(), "");

  // The first click opens the log and puts away the tap hint, but the dialogue needs the closing
  // click as well.
  click("QVTPanel/Toggle");
  EXPECT_EQ(two->toggleIndex, 1);
  EXPECT_FALSE(two->tap->shown());
  EXPECT_EQ(two->toggle->sprite->name, "PanelArrowDown");
  EXPECT_TRUE(world.find("Canvas")->child("QVTPanel")->getComponent<Animator>()->isInState("PanelUp"));
  world.runFor(5);
  EXPECT_EQ(line(), "");  // opening alone does not end the wait
  click("QVTPanel/Toggle");
  EXPECT_EQ(two->toggleIndex, 0);
  EXPECT_TRUE(world.find("Canvas")->child("QVTPanel")->getComponent<Animator>()->isInState("PanelDown"));
  // From here on times count from the close, not from `begun`, because the wait before it lasts as
  // long as the player likes.
  const float closed = world.time();
  runUntil(world, [&] { return world.time() >= closed + 1.1f; }, 5);
  EXPECT_EQ(line(), "Prof : Excellent!");
  runUntil(world, [&] { return world.time() >= closed + 9.1f; }, 15);
  EXPECT_TRUE(two->czm->shown());
  runUntil(world, [&] { return world.time() >= closed + 14.4f; }, 15);
  EXPECT_FALSE(two->czm->shown());
  EXPECT_EQ(line(), "Prof : Well, that's all for today...");
  runUntil(world, [&] { return two->endTrigger->shown(); }, 15);
  // `runUntil` stops on the first frame that shows the end trigger, so this measures the whole
  // stretch from the close to the exit, to within three frames of 1/60 s.
  EXPECT_NEAR(world.time() - closed, 23.2f, 0.05f);
  EXPECT_EQ(line(), "");
  EXPECT_TRUE(two->fpc->canWalk);
  EXPECT_TRUE(two->joystick->shown());
}

TEST_F(EpisodeTwo, LogOpenedEarlyOnlyNeedsTheClose) {
  load("Sirroden");
  // The log is already open when the dialogue reaches its wait, so that half of the condition is
  // met beforehand.
  two->TogglePanel();
  world.send(&two->object(), "One");
  const float begun = world.time();
  // By 19 s the dialogue has reached the wait and the caption is empty. The close then brings the
  // next line in about a second, well before the check at 21 s.
  runUntil(world, [&] { return world.time() >= begun + 19; }, 30);
  EXPECT_EQ(line(), "");
  two->TogglePanel();
  runUntil(world, [&] { return world.time() >= begun + 21; }, 30);
  EXPECT_EQ(line(), "Prof : Excellent!");
}

TEST_F(EpisodeTwo, FinishUnlocksTheThirdEpisodeBeforeTheFadeThenTheMenu) {
  load("Dreltal");
  EXPECT_EQ(Prefs::GetInt("SecondEpisode"), 0);
  world.send(&two->object(), "Finish");
  // Read before any frame runs, so the unlock is stored even if the game is closed during the
  // one-second fade.
  EXPECT_EQ(Prefs::GetInt("SecondEpisode"), 1);
  const float begun = world.time();
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 3));
  EXPECT_NEAR(world.time() - begun, 1, 0.02f);
}

// A natural ending leaves the speed as it is; the menu sets it back when created.
TEST_F(EpisodeTwo, FastForwardEndsInTheMenu) {
  load("Dreltal");
  // The key is taken in on the next frame, so a frame must run before the message for the whole
  // ending to play at double speed.
  world.module<InputModule>().pressKey(Key::Space);
  world.frame();
  world.send(&two->object(), "Finish");
  EXPECT_EQ(world.timeScale(), 2.0f);
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 3));
  EXPECT_EQ(world.timeScale(), 1.0f);
}

TEST_F(EpisodeTwo, SpaceDoublesEveryWait) {
  load("Dreltal");
  world.module<InputModule>().pressKey(Key::Space);
  world.frame();
  ASSERT_EQ(world.timeScale(), 2.0f);
  world.send(&two->object(), "One");
  // Counted in frames because world time is scaled: the wait would measure 4 seconds at either
  // speed and the doubling would not show.
  const int64_t begun = world.frameCount();
  runUntil(world, [&] { return line() == "Prof : My nephew told me about your first battle, it was great!"; }, 10);
  // 4 scaled seconds at double speed: 2 s of frames.
  EXPECT_NEAR(static_cast<double>(world.frameCount() - begun), 120, 1);
}

// The corner buttons: the advertisement button asks for nothing and stays;
// the menu button leaves at once, storing nothing.
TEST_F(EpisodeTwo, CornerButtonsAdAndMenu) {
  load("Dreltal");
  // With consent stored, a missing request cannot be put down to an unanswered consent question.
  Prefs::SetString("gdpr", "1");
  click("AdButton");
  world.runFor(1);
  EXPECT_EQ(world.adsFirst().calls().count("requestInterstitial"), 0);
  EXPECT_EQ(world.activeSceneName(), "2");
  click("MenuButton");
  EXPECT_EQ(world.activeSceneName(), "Menu");
  // Leaving by the menu button does not count as finishing; the flag is set by "Finish".
  EXPECT_EQ(Prefs::GetInt("SecondEpisode"), 0);
}

}  // namespace
