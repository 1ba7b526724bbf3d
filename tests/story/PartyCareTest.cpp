// The party between battles in the first chapter, from its scene file: the
// party panel, the centre's heal and the next battle agree on a creature's
// level and maximum health (a new starter, a level-up); the switch panel
// names who can come out; an evolved creature is one creature, not two.
#include <gtest/gtest.h>

#include <string>

#include "StoryDriver.h"
#include "creatures/QuorvetStats.h"
#include "screens/ComputerHolder.h"
#include "world/UIHolder.h"

namespace {

class PartyCare : public storytest::StoryTest {
 protected:
  PartyCare() : StoryTest("care", 3) {}
  void openChapter() {
    s.world().loadScene("Outside");
    s.runFor(1.5);  // the chapter opens from black
  }
  void battleInStarterGrass() {
    s.teleport(s.object("Tessomb/StarterGrass")->position());
    ASSERT_TRUE(s.waitForBattle()) << log();
  }
  // Through Home Town's centre door.
  void enterCentre() {
    s.teleport(s.object("Tessomb/CentreReturn")->position());
    ASSERT_TRUE(s.enter(s.object("Tessomb/CentreDoor")->position())) << log();
  }
  // Walks to the centre's storage computer; the box screen, once open.
  ComputerHolder* openBox() {
    EXPECT_TRUE(s.walkTo(s.object("Centre/Computer")->position(), 0.8f, 10,
                         [&] { return s.shown("Canvas/ComputerScreen"); })) << log();
    s.runFor(1);
    return s.world().findComponent<ComputerHolder>();
  }
  static float maxHealth(const std::string& species, int level) {
    return static_cast<float>(QuorvetStats::MaxHealth(species, level));
  }
};

// A creature one point short of its next level wins, is healed at the centre
// and fights again in the same visit of the chapter: the bar starts at the
// healed health out of the new level's maximum, so the bar and the stored
// health fall together and it faints only when both are gone.
TEST_F(PartyCare, ALevelUpRaisesTheMaximumHealthTheNextBattleShows) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  EncryptedPrefs::SetFloat("ZadeshishCURXP", 43);
  openChapter();
  battleInStarterGrass();
  ASSERT_TRUE(s.fightOut()) << log();
  ASSERT_EQ(s.level("Zadeshish"), 6) << log();

  s.hub()->RestoreAll();  // the centre's heal
  ASSERT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), maxHealth("Zadeshish", 6));

  battleInStarterGrass();
  const Stat& bars = s.hub()->ML->Stat_;
  EXPECT_EQ(bars.maxVal, maxHealth("Zadeshish", 6));
  EXPECT_EQ(bars.currentVal, maxHealth("Zadeshish", 6));
  EXPECT_EQ(s.hub()->E->cH->currentHealth, bars.currentVal);
  ASSERT_TRUE(s.fightOut()) << log();
  const float left = EncryptedPrefs::GetFloat("ZadeshishHealth");
  EXPECT_TRUE(left > 0 || left == CurrentHealth::FaintedHealth) << left;
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));
}

// A new game's starter has no level stored until its first battle shows its
// model. The panel shows it as that battle will have it, level 5 at full
// health, and a heal before that battle stores its level-5 maximum.
TEST_F(PartyCare, ANewStarterIsLevelFiveBeforeItsFirstBattle) {
  s.world().loadScene("Menu");
  ASSERT_TRUE(s.play(engine::defaultContentDir() + "/../tests/story/new-game.json", 120)) << log();
  ASSERT_EQ(EncryptedPrefs::GetString("Slot1"), "Zadeshish");
  ASSERT_EQ(s.level("Zadeshish"), 0);  // as the starter choice stores it
  s.teleport({0, 0, 0});                // out of the grass before a battle starts
  EXPECT_EQ(s.object("Canvas/RegScreen/PartyPanel/Slot1/Level")->getComponent<engine::Text>()->text, "Lvl : 5");
  EXPECT_EQ(s.object("Canvas/RegScreen/PartyPanel/Slot1/Health")->getComponent<engine::Text>()->text, "19/19");

  s.hub()->RestoreAll();  // the centre's heal
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), maxHealth("Zadeshish", 5));
  battleInStarterGrass();
  EXPECT_EQ(s.level("Zadeshish"), 5);
  EXPECT_EQ(s.hub()->ML->Stat_.currentVal, 19);
  EXPECT_EQ(s.hub()->ML->Stat_.maxVal, 19);
}

// The switch panel of a battle names the creatures that can come out: one
// that fainted reads "Fainted" until it is healed, and by name after that.
TEST_F(PartyCare, TheSwitchPanelNamesACreatureHealedSinceItFainted) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetString("Slot2", "Dreltal");
  EncryptedPrefs::SetInt("ZadeshishLevel", 9);
  EncryptedPrefs::SetInt("DreltalLevel", 9);
  EncryptedPrefs::SetFloat("DreltalHealth", CurrentHealth::FaintedHealth);
  openChapter();
  auto label = [&](int n) {
    return s.object("Canvas/BattlePanel/QuorvetPanel/Slot" + std::to_string(n) + "/Label")
        ->getComponent<engine::Text>()
        ->text;
  };
  auto pressable = [&](int n) {
    return s.object("Canvas/BattlePanel/QuorvetPanel/Slot" + std::to_string(n))->getComponent<engine::Button>()->interactable;
  };

  battleInStarterGrass();
  ASSERT_TRUE(s.click("Canvas/BattlePanel/Switch")) << log();
  EXPECT_FALSE(pressable(2));
  EXPECT_EQ(label(2), "Fainted");
  EXPECT_EQ(label(1), "Zadeshish");
  EXPECT_EQ(label(3), "--");
  ASSERT_TRUE(s.click("Canvas/BattlePanel/QuorvetPanel/Close")) << log();
  ASSERT_TRUE(s.fightOut()) << log();

  s.hub()->RestoreAll();  // the centre's heal
  battleInStarterGrass();
  ASSERT_TRUE(s.click("Canvas/BattlePanel/Switch")) << log();
  EXPECT_TRUE(pressable(2));
  EXPECT_EQ(label(2), "Dreltal");
}

// A Kriri that has learnt "Attack" meets a wild Kriri, whose enemy model
// carries the species' move set and loads its own defaults: the player's
// Kriri still fights with both moves, in that battle and in the next.
TEST_F(PartyCare, ALearntMoveSurvivesAnEnemyOfTheSameSpecies) {
  EncryptedPrefs::SetString("Slot1", "Kriri");
  EncryptedPrefs::SetInt("KririLevel", 8);
  Prefs::SetString("Kriri (Kriri)Move2", "Attack");  // learnt at level 7
  openChapter();
  auto moves = [&] { return std::make_pair(s.hub()->ML->Move1, s.hub()->ML->Move2); };
  const auto learnt = std::make_pair(std::string("Tackle"), std::string("Attack"));
  bool met = false;
  for (int battles = 0; !met; ++battles) {
    ASSERT_LT(battles, 30) << log();
    s.teleport(s.object("Route1/Grass")->position());
    ASSERT_TRUE(s.waitForBattle()) << log();
    met = s.hub()->ML->CurrentEnemyQuorvet == "Kriri";
    if (met) {
      EXPECT_EQ(moves(), learnt);
      EXPECT_EQ(s.hub()->ML->EnemyMove1, "Tackle");
      EXPECT_EQ(s.hub()->ML->EnemyMove2, "");
    }
    ASSERT_TRUE(s.runAway()) << log();
  }
  s.teleport(s.object("Route1/Grass")->position());
  ASSERT_TRUE(s.waitForBattle()) << log();
  EXPECT_EQ(moves(), learnt);
  EXPECT_EQ(s.object("Canvas/BattlePanel/Move2")->getComponentInChildren<engine::Text>()->text, "Attack");
  EXPECT_EQ(Prefs::GetString("Kriri (Kriri)Move2"), "Attack");
}

// Evolving turns the creature into its successor: the storage box then holds
// no creature of the species it was, in this visit of the chapter and after
// the game is opened again.
TEST_F(PartyCare, AnEvolvedCreatureLeavesNoCopyOfItsFormerSpecies) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetString("Slot2", "Quarox");
  EncryptedPrefs::SetInt("ZadeshishLevel", 16);
  EncryptedPrefs::SetInt("QuaroxLevel", 6);
  EncryptedPrefs::SetFloat("ZadeshishHealth", 30);
  openChapter();
  enterCentre();
  ASSERT_TRUE(s.walkTo(s.object("Centre/EvoMachine")->position(), 0.8f, 10,
                       [&] { return s.shown("Canvas/EvoPanel"); })) << log();
  ASSERT_TRUE(s.click("Canvas/EvoPanel/Evolve1")) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.party()[0] == "Droltax" && s.hub()->FP->enabled(); }, 20)) << log();
  EXPECT_EQ(s.level("Droltax"), 16);
  EXPECT_EQ(s.level("Zadeshish"), 0);  // no longer owned
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 30);  // kept as it was

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "the same visit" : "after opening the game again");
    if (visit == 1) {
      s.close();
      s.open();
      openChapter();
      enterCentre();
    }
    ComputerHolder* box = openBox();
    ASSERT_NE(box, nullptr);
    const UIHolder& ui = *s.world().findComponent<UIHolder>();
    EXPECT_EQ(box->droltax->image->sprite, ui.droltax);  // owned, in the party
    EXPECT_FALSE(box->droltax->interactable);
    EXPECT_NE(box->zadeshish->image->sprite, ui.zadeshish);
    EXPECT_FALSE(box->zadeshish->interactable);
    EXPECT_FALSE(box->quarox->interactable);  // in the party
    ASSERT_TRUE(s.click("Canvas/ComputerScreen/Close")) << log();
    s.runFor(2);
  }
  EXPECT_EQ(s.party()[0], "Droltax");
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));
}

}  // namespace
