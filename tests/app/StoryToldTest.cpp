// What the narrator tells that a player must not be misled by: a capture
// with the species and where it went, the loss line only for a party that has
// all fainted, every ball thrown with the balls left, presses on buttons that
// cannot take them, the mart's gold and its purchases, the storage box's
// stored creatures, and the episodes' battles and throws.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattlePanel_Story.h"
#include "battle/MoveList_Story.h"
#include "creatures/Prefs.h"
#include "engine/ui/Widgets.h"
#include "episodes/MoveList.h"
#include "episodes/One.h"
#include "episodes/Three.h"
#include "episodes/prologue/NewAnim.h"
#include "tests/app/NarratedRun.h"
#include "world/UIHolder.h"

namespace {

using nlohmann::json;
using narrated::Played;

// Into the bag and a Capsora thrown whenever the battle panel is up.
const json kThrow = json::array({{{"when", "Canvas/BattlePanel/Bag"}, {"after", 20},
                                  {"click", "Canvas/BattlePanel/Bag"}, {"each", true}},
                                 {{"when", "Canvas/BattlePanel/BagPanel/Capsora"}, {"after", 20},
                                  {"click", "Canvas/BattlePanel/BagPanel/Capsora"}, {"each", true}}});

// Steps one frame at a time, so the test goes on from the very frame in which the line was told.
// The bound counts frames: 60 * 60 allows 3600. A line already in the story ends the wait before
// any frame runs, so a second telling of the same line has to be awaited by comparing counts
// instead. The final check also catches a line told in the last frame allowed.
bool runUntil(Played& run, const std::string& line, int frames) {
  for (int i = 0; i < frames && !run.has(line); ++i) run.frames(1);
  return run.has(line);
}

// Builds by hand the action that an input script would hold, so that a test can pass a press
// straight to narrator.input. Just the kind and the path are set; the other fields keep their
// defaults.
engine::InputScript::Action click(const std::string& path) {
  engine::InputScript::Action a;
  a.kind = engine::InputScript::Action::Kind::Click;
  a.name = path;
  return a;
}

TEST(StoryTold, ACaptureNamesTheSpeciesAndWhereItWentAndTheNextBattlesThrowsAreTold) {
  struct Case {
    bool fullParty;
    const char* where;
  };
  // The two cases differ in the free slots: with the lead alone the capture takes slot 2, with six
  // creatures there is no slot left and it goes to the box.
  for (const Case& c : {Case{false, "It joins the party in slot 2."}, Case{true, "It goes to the storage box."}}) {
    SCOPED_TRACE(c.where);
    Played run(4);
    if (c.fullParty) {
      // The lead has slot 1, so the five species fill Slot2 (Dreltal) to Slot6 (Droltax). Each
      // also gets a level under its own name, such as "DreltalLevel". All of this is stored before
      // the chapter opens.
      int n = 2;
      for (const char* species : {"Dreltal", "Sirroden", "Mindomin", "Plisigox", "Droltax"}) {
        EncryptedPrefs::SetString("Slot" + std::to_string(n++), species);
        EncryptedPrefs::SetInt(std::string(species) + "Level", 5);
      }
    }
    run.openChapter(kThrow);
    Player_Story* hub = run.world.findComponent<Player_Story>();
    hub->CatchRate = 100000;  // every throw catches
    ASSERT_TRUE(runUntil(run, "You caught ", 60 * 60)) << run.text();
    EXPECT_TRUE(run.has("You throw a Capsora (balls left: x1).")) << run.text();
    EXPECT_TRUE(run.has("You caught Quarox! " + std::string(c.where))) << run.text();
    EXPECT_EQ(run.count("You left the battle."), 0) << run.text();
    EXPECT_EQ(run.count("You lost the battle"), 0) << run.text();
    // An owned species has a level other than zero under its name plus "Level", so this shows that
    // the catch was stored as well as told.
    EXPECT_EQ(EncryptedPrefs::GetInt("QuaroxLevel") != 0, true);

    // The next battle's first throw leaves the same text as the last one: it is told all the same.
    hub->CatchRate = 0;
    // The first battle's lines stay in the story, so has() would be true at once. The counts taken
    // here tell new lines from old ones.
    const int throws = run.count("You throw a Capsora");
    const int wild = run.count("A wild ");
    // Waits up to 3600 frames for one more "A wild " line than before. The lambda is called on the
    // spot, which lets the whole wait be one assertion that prints the story when it fails.
    ASSERT_TRUE([&] {
      for (int i = 0; i < 60 * 60 && run.count("A wild ") == wild; ++i) run.frames(1);
      return run.count("A wild ") > wild;
    }()) << run.text();
    // 240 frames give the script time to open the bag and throw again; its steps are marked
    // "each", so they repeat in this battle.
    run.frames(60 * 4);
    EXPECT_GE(run.count("You throw a Capsora"), throws + 1) << run.text();
  }
}

// The lead faints with a healthy creature behind it, and a ball then catches
// the wild creature: a capture, not a loss.
TEST(StoryTold, ACaptureAfterTheLeadFaintsIsNoLoss) {
  Played run(2);
  // Dreltal in slot 2 is what keeps the party from having all fainted once the lead is down.
  EncryptedPrefs::SetString("Slot2", "Dreltal");
  EncryptedPrefs::SetInt("DreltalLevel", 6);
  // Without "each" the move is pressed a single time. The 1 passed after the script leaves the
  // lead one hit point, so the enemy's answer is enough to make it faint.
  run.openChapter(json::array({{{"when", "Canvas/BattlePanel/Move1"}, {"after", 20},
                                {"click", "Canvas/BattlePanel/Move1"}}}),
                  1);
  ASSERT_TRUE(runUntil(run, "Zadeshish fainted!", 60 * 40)) << run.text();
  Player_Story* hub = run.world.findComponent<Player_Story>();
  hub->CatchRate = 100000;
  // The script has no step for the bag, so the throw is started directly on the hub and plays out
  // over the next 360 frames. The rate is raised first so that this throw catches.
  hub->start(hub->ThrowBall("Capsora"));
  run.frames(60 * 6);
  // Slots 1 and 2 are held by Zadeshish, though fainted, and Dreltal, so the catch goes to slot 3.
  EXPECT_TRUE(run.has("You caught Quarox! It joins the party in slot 3.")) << run.text();
  EXPECT_EQ(run.count("You lost the battle"), 0) << run.text();
  EXPECT_EQ(run.count("You wake up"), 0) << run.text();
}

TEST(StoryTold, PressesOnHiddenOrDisabledButtonsAreToldAsSuch) {
  Played run(1);
  run.openChapter(json::array());
  run.frames(30);
  engine::Object* jump = run.world.find("Canvas")->child("RegScreen/Jump");
  ASSERT_NE(jump, nullptr);
  jump->getComponent<engine::Button>()->interactable = false;
  // Three refusals with three different lines: Run sits on the battle panel, which is hidden as no
  // battle is on; Jump is shown but was made not interactable above; the last path leads to no
  // object, so the line gives the whole path instead of a button's name.
  run.narrator.input(run.world, click("Canvas/BattlePanel/Run"));
  run.narrator.input(run.world, click("Canvas/RegScreen/Jump"));
  run.narrator.input(run.world, click("Canvas/NoSuchButton"));
  EXPECT_TRUE(run.has("You try to press Run, but it is hidden: nothing happens.")) << run.text();
  EXPECT_TRUE(run.has("You try to press Jump, but it cannot be pressed now: nothing happens.")) << run.text();
  EXPECT_TRUE(run.has("You try to press Canvas/NoSuchButton, but there is no such button.")) << run.text();
  // "You try to press" does not contain "You press ", so the three refusals above do not count
  // here.
  EXPECT_EQ(run.count("You press "), 0) << run.text();
}

TEST(StoryTold, TheMartShowsItsGoldAndTheBoxItsStoredCreatures) {
  Played run(1);
  // A level without a party slot makes a creature a stored one: these two are owned, but neither
  // is in the party.
  EncryptedPrefs::SetInt("QuaroxLevel", 3);
  EncryptedPrefs::SetInt("GikisLevel", 4);
  run.openChapter(json::array());
  run.frames(30);
  UIHolder* ui = run.world.findComponent<UIHolder>();
  ui->marketScreen->show();
  run.frames(2);
  EXPECT_TRUE(run.has("Waiting for the player: the mart (gold 0; ")) << run.text();
  run.narrator.input(run.world, click("Canvas/MarketScreen/One/Capsora"));
  EXPECT_TRUE(run.has("You press Capsora.")) << run.text();
  EXPECT_TRUE(run.has("The mart sells nothing: no Capsora bought, price none, gold left 0.")) << run.text();
  ui->marketScreen->hide();

  // The box is hidden for two frames between the visits, so the narrator sees it close and has to
  // tell the second opening again: two lines in all.
  for (int visit = 0; visit < 2; ++visit) {
    ui->computerScreen->show();
    run.frames(2);
    ui->computerScreen->hide();
    run.frames(2);
  }
  EXPECT_EQ(run.count("Waiting for the player: the storage box (stored: "), 2) << run.text();
  const std::string text = run.text();
  const size_t at = text.find("the storage box (stored: ");
  ASSERT_NE(at, std::string::npos);
  // Cuts out the first visit's list, up to its semicolon. Searching the whole story would not do,
  // since names such as Zadeshish also appear in other lines, like the party's.
  const std::string stored = text.substr(at, text.find(';', at) - at);
  EXPECT_NE(stored.find("Quarox"), std::string::npos) << stored;
  EXPECT_NE(stored.find("Gikis"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("Zadeshish"), std::string::npos) << stored;  // in the party
  EXPECT_EQ(stored.find("Sirroden"), std::string::npos) << stored;   // never owned
}

// Both creatures of an episode battle hit and are hit: each move is told as
// the story battles tell it, and the battle text is not read out raw.
void expectToldAsABattle(Played& run, const std::string& mine, const std::string& move, const std::string& enemy) {
  // Damage and health depend on the seed, so each check matches the fixed words around the
  // numbers. With Sirroden, Scratch and an enemy E, the first looks for "Sirroden used Scratch: E
  // takes ". The enemy's move is left open, as it may pick any.
  EXPECT_TRUE(run.has(mine + " used " + move + ": " + enemy + " takes ")) << run.text();
  EXPECT_TRUE(run.has(" damage. [" + mine + " ")) << run.text();
  EXPECT_TRUE(run.has(enemy + " used ")) << run.text();
  EXPECT_TRUE(run.has(": " + mine + " takes ")) << run.text();
  EXPECT_TRUE(run.has(", " + enemy + " ")) << run.text();
  // The opening quotation mark is part of the search: it marks battle text read out word for word,
  // which the lines above replace.
  EXPECT_EQ(run.count("\"You used "), 0) << run.text();
  EXPECT_EQ(run.count("\"Enemy used "), 0) << run.text();
}

TEST(StoryTold, EpisodeOnesBattleTellsDamageAndBothHealths) {
  Played run(3);
  Prefs::SetString("Slot1", "Sirroden");
  run.world.loadScene("1");
  // The scene is loaded directly and not through openChapter, so the narrator is shown the new
  // world by hand before the first frame.
  run.narrator.observe(run.world);
  run.frames(60 * 14);
  One* one = run.world.findComponent<One>();
  ASSERT_NE(one, nullptr);
  run.world.send(&one->object(), "X");
  run.world.send(&one->object(), "S");
  // The enemy is set some frames after the messages, so the test polls for up to 540 frames and
  // stops the test if it is still missing.
  for (int i = 0; i < 60 * 9 && !one->CurrentEnemyQuorvetClass.isSet(); ++i) run.frames(1);
  ASSERT_TRUE(one->CurrentEnemyQuorvetClass.isSet()) << run.text();
  run.frames(60 * 2);
  engine::Object* canvas = run.world.find("Canvas");
  canvas->child("BattlePanel/Fight")->getComponent<engine::Button>()->click();
  run.frames(2);
  // Two turns of 300 frames each, long enough for both creatures' moves to be told before the next
  // press.
  for (int turn = 0; turn < 2; ++turn) {
    canvas->child("BattlePanel/Move1")->getComponent<engine::Button>()->click();
    run.frames(60 * 5);
  }
  // The enemy's name is read from the scene, so the check holds whichever creature was met.
  expectToldAsABattle(run, "Sirroden", "Scratch", one->CurrentEnemyQuorvet);
}

TEST(StoryTold, EpisodeThreesBattleTellsDamageAndBothHealths) {
  Played run(6);
  Prefs::SetString("Slot1", "Sirroden");
  run.world.loadScene("3");
  run.narrator.observe(run.world);
  run.frames(2);
  Three* three = run.world.findComponent<Three>();
  ASSERT_NE(three, nullptr);
  // The tour's blocker covers the screen until its last tip is tapped away.
  for (int i = 0; i < 60 * 60 && !three->tutFinished; ++i) run.frames(1);
  ASSERT_TRUE(three->tutFinished) << run.text();
  // The click on the blocker has to take it out of the scene, which the lookup below confirms,
  // before the battle can be started.
  run.world.find("Canvas")->child("Blocker")->getComponent<engine::Button>()->click();
  run.frames(2);
  ASSERT_EQ(run.world.find("Blocker"), nullptr);
  three->talkedToGirl = true;
  run.world.send(&three->object(), "Vexhal");
  // Both the move list and its enemy may still be unset in the first frames, so the pointer is
  // tested before it is followed.
  for (int i = 0; i < 60 * 12 && !(three->ml && three->ml->CurrentEnemyQuorvetClass); ++i) run.frames(1);
  ASSERT_TRUE(three->ml && three->ml->CurrentEnemyQuorvetClass) << run.text();
  const std::string enemy = three->ml->CurrentEnemyQuorvet.value_or("");
  for (int turn = 0; turn < 2; ++turn) {
    run.frames(60 * 3);
    // The button is looked up afresh in each turn, and a turn in which it is not found passes
    // without a press.
    if (engine::Object* move = run.world.find("Canvas")->child("BattlePanel/Move1"))
      move->getComponent<engine::Button>()->click();
    run.frames(60 * 3);
  }
  expectToldAsABattle(run, "Sirroden", "Scratch", enemy);
}

TEST(StoryTold, TheProloguesThrowsCountTheBallsLeft) {
  Played run(1);
  run.world.loadScene("New");
  run.narrator.observe(run.world);
  run.frames(2);
  NewAnim* director = run.world.findComponent<NewAnim>();
  ASSERT_NE(director, nullptr);
  // One throw alone in its frame, then two with no frame between them. The count goes from 10 to 9
  // and then to 7, and the narrator must still tell three throws, not one for each frame it
  // observes.
  director->ActuallyThrow();
  run.frames(1);
  director->ActuallyThrow();
  director->ActuallyThrow();
  run.frames(1);
  EXPECT_EQ(run.story.size() >= 3, true);
  EXPECT_EQ(run.count("You throw a capsora: "), 3) << run.text();
  EXPECT_TRUE(run.has("You throw a capsora: 9 balls left.")) << run.text();
  EXPECT_TRUE(run.has("You throw a capsora: 7 balls left.")) << run.text();
}

}  // namespace
