/*
 * Drives the manager through the start of a chapter, its badge and health checks, and the
 * operations that are sent to it by name, then reads the outcome from widgets, stored values and
 * the log. begin() wires the hub and runs one frame, in which the start steps happen, so anything
 * those steps read has to be set beforehand. Timed sequences are advanced with runFor and checked
 * shortly before and after the moment something changes, which is why the time spans look uneven.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ManagerStage.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "screens/ComputerHolder.h"

using namespace engine;
using namespace storytest;

namespace {

struct ManagerTest : ManagerStage {
  void begin() {
    wireHub();
    world.frame();  // start steps
  }
  // Fills all six slots, blanking those past the end of the list, so nothing is left over from an
  // earlier party. The hub's field and the stored key are written together to keep them in
  // agreement: with two names, slots 3 to 6 become empty in both places.
  void party(const std::vector<std::string>& species) {
    std::string* slots[] = {&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
    for (size_t i = 0; i < 6; ++i) {
      *slots[i] = i < species.size() ? species[i] : "";
      EncryptedPrefs::SetString("Slot" + std::to_string(i + 1), *slots[i]);
    }
  }
  // Goes through the object by operation name, as a scene button or trigger would, and not through
  // a direct call. The argument is empty unless the operation takes one.
  void send(const std::string& name, const Arg& arg = {}) { world.send(&manager->object(), name, arg); }
};

TEST_F(ManagerTest, ChapterOpensFromBlackToClearInOneSecond) {
  // Hidden first, so that finding it shown proves the start step brought it up.
  ui->blk->object().hide();
  begin();
  EXPECT_TRUE(ui->blk->object().shown());
  // One frame of the fade may already have passed, so the image is nearly but not exactly opaque.
  EXPECT_GT(ui->blk->fadeAlpha(), 0.95f);
  EXPECT_EQ(manager->p.get(), hub);
  EXPECT_EQ(manager->player.get(), &hub->object());
  EXPECT_EQ(manager->ui.get(), ui);
  EXPECT_EQ(manager->AST.get(), clips);
  EXPECT_EQ(manager->ps.get(), panel);
  world.runFor(0.5);
  EXPECT_NEAR(ui->blk->fadeAlpha(), 0.5f, 0.05f);
  world.runFor(0.55);
  EXPECT_EQ(ui->blk->fadeAlpha(), 0.0f);
}

TEST_F(ManagerTest, ShownRatePanelIsHiddenAtStart) {
  ui->ratePanel->show();
  begin();
  EXPECT_FALSE(ui->ratePanel->shown());
}

TEST_F(ManagerTest, BadgesShowTheirSpritesAndTheRunButtonWaitsForTheFirst) {
  Sprite* scenery = world.assets().sprite("Empty");
  // The same placeholder on all four images makes an untouched badge easy to recognise: it still
  // shows this sprite.
  for (Image* img : {ui->Badge1.get(), ui->Badge2.get(), ui->Badge3.get(), ui->Badge4.get()}) img->sprite = scenery;

  Prefs::SetInt("Badge2", 1);
  // A stored 2 counts as earned too, so the value need not be exactly 1. Badge1 stays unset, which
  // is what keeps the run button hidden.
  Prefs::SetInt("Badge3", 2);
  begin();
  EXPECT_FALSE(ui->runButton->object().shown());
  EXPECT_EQ(ui->Badge1->sprite, scenery);
  EXPECT_EQ(ui->Badge2->sprite, ui->WaterBadge);
  EXPECT_EQ(ui->Badge3->sprite, ui->ElectricBadge);
  EXPECT_EQ(ui->Badge4->sprite, scenery);

  ui->runButton->object().show();
  Prefs::SetInt("Badge1", 1);
  Prefs::SetInt("Badge4", 1);
  manager->CheckBadges();
  EXPECT_TRUE(ui->runButton->object().shown());
  EXPECT_EQ(ui->Badge1->sprite, ui->RockBadge);
  EXPECT_EQ(ui->Badge4->sprite, ui->GrassBadge);

  // The run button keeps whatever state the scene gave it.
  ui->runButton->object().hide();
  manager->CheckBadges();
  EXPECT_FALSE(ui->runButton->object().shown());
}

// One row of the heal table: the party by slot, the health stored beforehand, and the health
// expected afterwards. The three lists are matched by index.
struct HealCase {
  const char* name;
  std::vector<std::string> party;
  std::vector<std::optional<float>> health;  // stored health per slot; nullopt writes nothing
  std::vector<float> expected;               // per slot after the chapter starts
};

TEST_F(ManagerTest, BlackoutHealCoversTheCountedPartyOnly) {
  // Maximum health: Zadeshish 19 at level 5, Droltax 32 at level 10, Rizim 62 at level 20.
  const float F = -100.0f;
  // The party is counted up to its first empty slot, and one counted member that has not fainted
  // stops the whole heal. In the rows with a gap, Zadeshish and Droltax rise to 19 and 32 while
  // Rizim, behind the gap, keeps its -100 or 12. With Droltax at 7 between two fainted members
  // nobody is healed, and -99.99 is not yet fainted.
  const std::vector<HealCase> cases = {
      {"one fainted", {"Zadeshish"}, {F}, {19}},
      {"one full", {"Zadeshish"}, {0.0f}, {0}},
      {"one never stored", {"Zadeshish"}, {std::nullopt}, {0}},
      {"two fainted, gap, fourth fainted", {"Zadeshish", "Droltax", "", "Rizim"}, {F, F, std::nullopt, F},
       {19, 32, 0, F}},
      {"two fainted, gap, fourth alive", {"Zadeshish", "Droltax", "", "Rizim"}, {F, F, std::nullopt, 12},
       {19, 32, 0, 12}},
      {"second of three alive", {"Zadeshish", "Droltax", "Rizim"}, {F, 7, F}, {F, 7, F}},
      {"empty first slot", {"", "Droltax"}, {std::nullopt, F}, {0, F}},
      {"barely alive is not fainted", {"Zadeshish"}, {-99.99f}, {-99.99f}},
  };
  for (const HealCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share the stored values, so health is cleared first. A row with nullopt therefore
    // reads 0 and not the result of the row before it.
    for (const char* s : {"Zadeshish", "Droltax", "Rizim"}) EncryptedPrefs::SetFloat(std::string(s) + "Health", 0);
    EncryptedPrefs::SetInt("ZadeshishLevel", 5);
    EncryptedPrefs::SetInt("DroltaxLevel", 10);
    EncryptedPrefs::SetInt("RizimLevel", 20);
    party(c.party);
    for (size_t i = 0; i < c.health.size(); ++i)
      if (c.health[i] && !c.party[i].empty()) EncryptedPrefs::SetFloat(c.party[i] + "Health", *c.health[i]);
    // This test skips begin(), so the reference that the start step would fill in has to be set by
    // hand before the check runs.
    manager->p = hub;
    manager->CheckRosterHealth();
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // An empty slot has no species to build a key from; its name would give just "Health", which
      // is looked at once after the loop.
      if (c.party[i].empty()) continue;
      EXPECT_EQ(EncryptedPrefs::GetFloat(c.party[i] + "Health"), c.expected[i]) << "slot " << i + 1;
    }
  }
  EXPECT_EQ(EncryptedPrefs::GetFloat("Health"), 0.0f);  // an empty slot's key is never written
}

TEST_F(ManagerTest, ChapterStartHealsAFaintedParty) {
  party({"Zadeshish"});
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  EncryptedPrefs::SetFloat("ZadeshishHealth", -100.0f);
  begin();
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 19.0f);
}

// A chapter whose heads-up display lacks badge images (or the run button, or
// the fade image): each is skipped with a warning naming it, and the steps
// after it still run, the blackout heal among them.
TEST_F(ManagerTest, MissingBadgeImagesAreSkippedAndTheHealStillRuns) {
  // Badge 3 keeps its image while its neighbours lose theirs. It is handled after the missing
  // Badge2, so seeing its sprite shows that a skip does not end the badge check.
  ui->blk.reset();
  ui->Badge1.reset();
  ui->Badge2.reset();
  ui->Badge4.reset();
  ui->runButton.reset();
  Prefs::SetInt("Badge2", 1);
  Prefs::SetInt("Badge3", 1);
  party({"Zadeshish"});
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  EncryptedPrefs::SetFloat("ZadeshishHealth", -100.0f);
  begin();
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 19.0f);
  EXPECT_EQ(ui->Badge3->sprite, ui->ElectricBadge);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "Badge2"), 1);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "runButton"), 1);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "blk"), 1);
  // Badges not earned need no image.
  EXPECT_EQ(world.log().count(LogLevel::Warning, "Badge4"), 0);
}

TEST_F(ManagerTest, GuideLinesShowAndEmpty) {
  begin();
  send("Dude");
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(ui->GuiderText->text, "Dude : Brr... Im so cold!");
  send("Dude2");
  EXPECT_EQ(ui->GuiderText->text, "Dude : Nom Nom");
  send("TextFree");
  // Clearing the line empties the text but leaves its object shown, unlike the timed messages,
  // which hide it.
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(ui->GuiderText->text, "");
}

TEST_F(ManagerTest, ComTogglesTheStorageScreen) {
  begin();
  send("Com");
  EXPECT_TRUE(ui->computerScreen->shown());
  send("Com");
  EXPECT_FALSE(ui->computerScreen->shown());
}

TEST_F(ManagerTest, StorageScreenOpensAndClosesBehindTheFade) {
  begin();
  // Lets the opening fade of one second finish, so that the darkness measured next belongs to the
  // storage screen's own fade.
  world.runFor(1.1);
  send("LogOn");
  world.runFor(0.4);
  // At 0.4 seconds the picture is fully black but nothing has been swapped yet. By 0.55 the screen
  // is open and the joystick gone, so the player does not see the change itself.
  EXPECT_EQ(ui->blk->fadeAlpha(), 1.0f);
  EXPECT_FALSE(ui->computerScreen->shown());
  EXPECT_TRUE(joystickRoot->shown());
  world.runFor(0.15);
  EXPECT_TRUE(ui->computerScreen->shown());
  EXPECT_FALSE(joystickRoot->shown());
  EXPECT_TRUE(mover->object().shown());
  world.runFor(1.0);
  EXPECT_EQ(ui->blk->fadeAlpha(), 0.0f);

  send("LogOff");
  world.runFor(0.55);
  EXPECT_FALSE(ui->computerScreen->shown());
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_EQ(world.log().count(LogLevel::Error, "LogOff"), 0);
}

TEST_F(ManagerTest, ClosingTheStorageScreenRefreshesHealthAndButtonsOfTheParty) {
  party({"Sirroden", "Mindomin"});
  // Trasix is owned but not yet in the party. At level 6 its maximum is 19, which with the stored
  // 12.5 gives the text "12.5/19" expected below.
  EncryptedPrefs::SetInt("TrasixLevel", 6);
  EncryptedPrefs::SetFloat("TrasixHealth", 12.5f);
  panel->HText3 = widget<Text>("H3", &panel->object());
  ui->threeButton = widget<Button>("threeButton", &panel->object());
  ui->threeButton->interactable = false;  // as the panel set it for the party of two
  auto* box = ui->computerScreen->addComponent<ComputerHolder>();
  begin();
  // The third slot is empty at this point, so the panel shows the placeholder.
  EXPECT_EQ(panel->HText3->text, "--");

  send("LogOn");
  world.runFor(1.0);
  ASSERT_TRUE(ui->computerScreen->shown());
  // Current picks the creature and ChangeQuorvet puts it into slot 3 while the storage screen is
  // open. The panel's text and button are then read once LogOff has closed that screen.
  box->Current("Trasix");
  box->ChangeQuorvet(3);
  send("LogOff");
  world.runFor(0.55);
  EXPECT_EQ(panel->HText3->text, "12.5/19");
  EXPECT_EQ(panel->HText3->color, Color::white());
  EXPECT_TRUE(ui->threeButton->interactable);
}

TEST_F(ManagerTest, MartGreetsOpensAndSaysGoodbyeWithTheJoystickAtRest) {
  begin();
  send("Prompt");
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(ui->GuiderText->text, "Clerk : Hello");
  // The greeting is gone just after one second, and the market opens about half a second later,
  // between 1.02 and 1.54.
  world.runFor(1.02);
  EXPECT_FALSE(ui->GuiderText->object().shown());
  EXPECT_FALSE(ui->marketScreen->shown());
  world.runFor(0.52);
  EXPECT_TRUE(ui->marketScreen->shown());
  EXPECT_FALSE(joystickRoot->shown());

  // Stick, knob and base are all moved off their rest values, depth included, so that each reset
  // can be seen on its own.
  stick->setAxes(Vec2(0.5f, -1));
  stick->knob->setAnchoredPosition3D(Vec3(10, 20, 3));
  stick->base->setAnchoredPosition3D(Vec3(-5, 4, 2));
  send("PromptOff");
  // At 1.02 seconds the market is closed but the joystick is still hidden; it returns by 1.52
  // together with the goodbye.
  world.runFor(1.02);
  EXPECT_FALSE(ui->marketScreen->shown());
  EXPECT_FALSE(joystickRoot->shown());
  world.runFor(0.5);
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_EQ(ui->GuiderText->text, "Clerk : Have a great day!");
  EXPECT_EQ(stick->rawAxes(), Vec2(0, 0));
  EXPECT_EQ(stick->knob->anchoredPosition3D(), Vec3(0, 0, 0));
  EXPECT_EQ(stick->base->anchoredPosition3D(), Vec3(0, 0, 0));
  // The goodbye stays for about three seconds: still shown at 4.42 seconds after PromptOff, gone
  // by 4.57.
  world.runFor(2.9);
  EXPECT_TRUE(ui->GuiderText->object().shown());
  world.runFor(0.15);
  EXPECT_FALSE(ui->GuiderText->object().shown());
}

TEST_F(ManagerTest, LeavingTheEvolutionPanelReleasesThePlayer) {
  begin();
  // Sets up the state of an open evolution panel by hand; the mover is already disabled by the
  // stage.
  ui->evoPanel->show();
  ui->regScreen->hide();
  joystickRoot->hide();
  send("LeaveW");
  // The release comes at about one second: nothing has changed at 0.9, and at 1.05 the panel is
  // closed and the player can move.
  world.runFor(0.9);
  EXPECT_TRUE(ui->evoPanel->shown());
  EXPECT_FALSE(mover->enabled());
  world.runFor(0.15);
  EXPECT_FALSE(ui->evoPanel->shown());
  EXPECT_TRUE(ui->regScreen->shown());
  EXPECT_TRUE(mover->enabled());
  EXPECT_TRUE(joystickRoot->shown());
  world.runFor(1.0);
  EXPECT_EQ(ui->blk->fadeAlpha(), 0.0f);
}

TEST_F(ManagerTest, RateOpensTheStorePageOnlyForTheExactText) {
  begin();
  // The match is case-sensitive. The lower-case text must neither open a page nor leave the
  // "Rated" key behind.
  send("URLOpener", std::string("rate"));
  EXPECT_TRUE(world.app().openedURLs().empty());
  EXPECT_FALSE(Prefs::HasKey("Rated"));
  send("URLOpener", std::string("Rate"));
  ASSERT_EQ(world.app().openedURLs().size(), 1u);
  EXPECT_EQ(world.app().openedURLs()[0],
            world.app().storeAddress() + "/store/apps/details?id=" + world.app().identifier());
  EXPECT_EQ(Prefs::GetInt("Rated"), 1);
}

TEST_F(ManagerTest, SyncTakesTheNamedSpotAndKeepsTheOldOneForAnUnknownName) {
  Object* door = world.createObject("CenterDoor2");
  begin();
  send("Sync", std::string("CenterDoor2"));
  EXPECT_EQ(manager->current, "CenterDoor2");
  EXPECT_EQ(manager->CenterReturnSpot.get(), door);
  // An unknown name still replaces current, but the return spot keeps pointing at the last door
  // that was found, and the name is written to the log.
  send("Sync", std::string("Nowhere"));
  EXPECT_EQ(manager->current, "Nowhere");
  EXPECT_EQ(manager->CenterReturnSpot.get(), door);
  EXPECT_TRUE(world.log().contains("Nowhere"));
}

TEST_F(ManagerTest, MusicCheckerPlaysTheStoredAreaClip) {
  struct Case {
    const char* place;
    const char* clip;
  };
  // Place names and clip names are not the same thing. Route5 shares the clip of Route2, and
  // "Durnhold" plays DurnholdCity, while "DurnholdCity" itself is not matched and ends with
  // WildBattle, just as an empty place does.
  const Case cases[] = {{"Route5", "Route2"}, {"Olopton", "Olopton"}, {"RockGym", "MalvusGym"},
                        {"Durnhold", "DurnholdCity"}, {"DurnholdCity", "WildBattle"}, {"", "WildBattle"}};
  begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    music->setClip(clips->WildBattle);
    // Volume and looping get unusual values here, so the checks below show that changing the music
    // leaves both alone.
    music->setVolume(0.25f);
    music->loop = false;
    Prefs::SetString("Place", c.place);
    send("MusicChecker");
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name, c.clip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
    EXPECT_EQ(music->volume(), 0.25f);
    EXPECT_FALSE(music->loop);
  }
}

}  // namespace
