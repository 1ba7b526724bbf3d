#include <gtest/gtest.h>

#include <array>
#include <string>

#include "StoryBattleFixture.h"
#include "battle/species/TableMoveSet.h"
#include "creatures/QuorvetStats.h"

using namespace engine;
using storybattle::StoryBattle;
using QT = QuorvetType;

namespace {

struct Turns : StoryBattle {
  Turns() {
    wildEnemy("Sirroden", 20, 100);
    ex->EnemyType = QT::Fire;
    ex->MyType = QT::Grass;
    ml->Move1 = "Tackle";
    ml->Move2 = "Vine Whip";
  }
  void enemySlots(std::array<const char*, 4> s) {
    ml->EnemyMove1 = s[0];
    ml->EnemyMove2 = s[1];
    ml->EnemyMove3 = s[2];
    ml->EnemyMove4 = s[3];
  }
  std::array<std::string, 4> playerSlots() const { return {ml->Move1, ml->Move2, ml->Move3, ml->Move4}; }
  std::array<std::string, 4> enemySlotsNow() const {
    return {ml->EnemyMove1, ml->EnemyMove2, ml->EnemyMove3, ml->EnemyMove4};
  }
};

TEST_F(Turns, PlayersMoveAtOnceEnemysTwoSecondsLaterTurnBackTwoAfterThat) {
  enemySlots({"Scratch", "", "", ""});
  draws({1, 1, 1});  // the player's hit
  ints({3, 1});      // the enemy's slot: the first draw is made in every case
  draws({1, 1, 1});  // the enemy's hit
  battleText->object().hide();

  ml->UseMove(1);
  EXPECT_TRUE(battleText->object().shown());
  EXPECT_EQ(battleText->text, "You used Tackle");
  EXPECT_EQ(foeHealth->currentHealth, 90);
  EXPECT_FALSE(panel->object().shown());
  EXPECT_FALSE(guide->shown());
  EXPECT_TRUE(ml->enemyAttack);

  frames(99);
  EXPECT_EQ(battleText->text, "You used Tackle");
  frames(1);
  EXPECT_EQ(battleText->text, "Enemy used Scratch");
  EXPECT_EQ(myHealth->currentHealth, 30);  // Normal 40 on Grass: 10
  EXPECT_FALSE(panel->object().shown());

  frames(99);
  EXPECT_FALSE(panel->object().shown());
  frames(1);
  EXPECT_EQ(battleText->text, "");
  EXPECT_TRUE(panel->object().shown());
  EXPECT_TRUE(ex->canAttack);
  EXPECT_FALSE(ml->enemyAttack);
  EXPECT_EQ(random->pending(), 0u);
}

// A panel shown by anything else during the enemy's turn hands out no second
// move: the press does nothing, and one enemy move ends the turn.
TEST_F(Turns, AMovePressedDuringTheEnemysTurnIsIgnored) {
  enemySlots({"Scratch", "", "", ""});
  draws({1, 1, 1});
  ints({1, 1});
  draws({1, 1, 1});
  ml->UseMove(1);
  seconds(1);
  panel->object().show();
  ml->UseMove(2);
  EXPECT_EQ(battleText->text, "You used Tackle");
  EXPECT_EQ(foeHealth->currentHealth, 90);
  seconds(3);
  EXPECT_EQ(myHealth->currentHealth, 30);
  EXPECT_EQ(random->pending(), 0u);
  EXPECT_FALSE(ml->enemyAttack);
  // The turn given back, the next press is the next turn.
  draws({1, 1, 1});
  ml->UseMove(2);
  EXPECT_EQ(battleText->text, "You used Vine Whip");
  EXPECT_LT(foeHealth->currentHealth, 90);
}

TEST_F(Turns, EnemyDrawsAmongItsFilledSlots) {
  struct Case {
    std::array<const char*, 4> slots;
    int first, second;  // the draw over 1 .. 4, then the narrowed one (0: none)
    int among;          // a drawn empty slot: the index drawn among the filled ones (-1: none)
    const char* text;
  };
  const Case cases[] = {
      {{"Tackle", "", "", ""}, 4, 1, -1, "Enemy used Tackle"},
      {{"Tackle", "Pound", "", ""}, 1, 2, -1, "Enemy used Pound"},
      {{"Tackle", "Pound", "Scratch", ""}, 4, 3, -1, "Enemy used Scratch"},
      {{"Tackle", "Pound", "Scratch", "Bite"}, 4, 0, -1, "Enemy used Bite"},
      // An empty slot under a filled one is never used: the draw goes again
      // among the filled slots (1 and 3 here).
      {{"Tackle", "", "Scratch", ""}, 1, 2, 1, "Enemy used Scratch"},
      {{"Tackle", "", "Scratch", ""}, 1, 2, 0, "Enemy used Tackle"},
      // Slot 1 emptied by an earlier creature's faint.
      {{"", "Pound", "", ""}, 1, 1, 0, "Enemy used Pound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    enemySlots(c.slots);
    ints({c.first});
    if (c.second) ints({c.second});
    if (c.among >= 0) ints({c.among});
    draws({1, 1, 1});
    const float before = myHealth->currentHealth;
    ml->EnemyUseMove();
    EXPECT_EQ(battleText->text, c.text);
    EXPECT_LT(myHealth->currentHealth, before);
    EXPECT_EQ(random->pending(), 0u);
  }
}

// While the forced switch waits, the fainted creature's moves do nothing (by
// the turn engine and by the panel's button alike) and the enemy takes no
// turn, also one a missed ball would give; the switch then gives the turn.
TEST_F(Turns, WhileTheForcedSwitchWaitsNothingFightsForTheFaintedCreature) {
  hub->Slot1 = "Zadeshish";
  hub->Slot2 = "Kriri";
  EncryptedPrefs::SetFloat("KririHealth", 20);
  enemySlots({"Scratch", "", "", ""});
  panel->object().hide();
  ml->Stat_.CurrentVal(0);
  ex->CheckHealth(1);  // the enemy's turn ends with the creature at 0
  ASSERT_TRUE(ex->died);
  ASSERT_TRUE(panel->object().shown());
  ASSERT_TRUE(switchPanel->shown());

  battleText->text = "";
  panel->mL.reset(ml);
  ml->UseMove(1);
  panel->Fight(2);
  ml->startEnemyTurn(1);  // what a missed ball starts
  seconds(5);
  EXPECT_EQ(battleText->text, "");
  EXPECT_EQ(foeHealth->currentHealth, 100);
  EXPECT_EQ(random->calls(), 0);
  EXPECT_FALSE(ml->enemyAttack);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_TRUE(switchPanel->shown());
}

TEST_F(Turns, FaintedEnemyTakesNoTurn) {
  foeHealth->currentHealth = 10;
  ml->Stat_.CurrentVal_E(10);
  enemySlots({"Scratch", "", "", ""});
  draws({1, 1, 1});
  ml->UseMove(1);
  EXPECT_TRUE(ex->enemy_died);
  EXPECT_FALSE(ml->enemyAttack);
  seconds(4);
  EXPECT_EQ(battleText->text, "You used Tackle");
  EXPECT_EQ(myHealth->currentHealth, 40);
  EXPECT_EQ(random->calls(), 3);
  EXPECT_EQ(hubProbe->count("Ran"), 1);  // the won battle's exit

  // A fainted enemy that still gets to its move only says so.
  ints({2, 1});
  ml->EnemyUseMove();
  EXPECT_EQ(battleText->text, "Enemy fainted");
}

// An escape by either side ends the turn: no hit, no enemy move, and no
// panel shown again over the world the player went back to.
TEST_F(Turns, TeleportLeavesTheBattleWithoutAnotherTurn) {
  for (const bool playersMove : {true, false}) {
    SCOPED_TRACE(playersMove ? "the player's Teleport" : "the enemy's Teleport");
    hub->inBattle = true;
    panel->object().show();
    const int before = hubProbe->count("Ran");
    if (playersMove) {
      ml->Move1 = "Teleport";
      enemySlots({"Scratch", "", "", ""});
      ml->UseMove(1);
      EXPECT_EQ(battleText->text, "You used Teleport");
    } else {
      ml->Move1 = "Tackle";
      enemySlots({"Teleport", "", "", ""});
      draws({1, 1, 1});
      ml->UseMove(1);
      ints({1, 1});
      seconds(2);
      EXPECT_EQ(battleText->text, "Enemy used Teleport");
    }
    EXPECT_EQ(hubProbe->count("Ran"), before + 1);
    EXPECT_FALSE(hub->inBattle);
    const float mine = myHealth->currentHealth;
    const int64_t drawn = random->calls();
    seconds(5);
    EXPECT_EQ(myHealth->currentHealth, mine);
    EXPECT_EQ(random->calls(), drawn);
    EXPECT_FALSE(panel->object().shown());
    EXPECT_FALSE(ml->enemyAttack);
  }
  EXPECT_EQ(foeHealth->currentHealth, 90);  // the Tackle before the enemy's escape
}

// In a trainer battle the move does nothing, and the turn goes on as usual.
TEST_F(Turns, TeleportDoesNothingInATrainerBattle) {
  hub->trainerBattle = true;
  ml->Move1 = "Teleport";
  enemySlots({"Scratch", "", "", ""});
  ml->UseMove(1);
  ints({1, 1});
  draws({1, 1, 1});
  seconds(2);
  EXPECT_EQ(battleText->text, "Enemy used Scratch");
  seconds(2);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_EQ(hubProbe->count("Ran"), 0);
  EXPECT_EQ(foeHealth->currentHealth, 100);
  EXPECT_LT(myHealth->currentHealth, 40);
}

TEST_F(Turns, SlotOutsideOneToFourMovesNothingButTheEnemyStillActs) {
  enemySlots({"Scratch", "", "", ""});
  battleText->text = "before";
  ml->UseMove(5);
  EXPECT_EQ(battleText->text, "before");
  EXPECT_EQ(foeHealth->currentHealth, 100);
  ints({1, 1});
  draws({1, 1, 1});
  seconds(2);
  EXPECT_EQ(battleText->text, "Enemy used Scratch");
}

TEST_F(Turns, WildEnemySetUpTakesLevelStatsLabelAndFullBar) {
  ml->EnemyLevel = 12;
  foeHealth->currentHealth = 3;
  ml->ChangeCurrentE_Quorvet("Boxabi", foe);
  const SpeciesRow& row = *QuorvetStats::Row("Boxabi");
  EXPECT_EQ(ml->CurrentEnemyQuorvet, "Boxabi");
  EXPECT_EQ(ml->CurrentEnemyQuorvetGO.get(), foe);
  EXPECT_EQ(ml->CurrentEnemyQuorvetClass.get(), foeRecord);
  EXPECT_EQ(foeRecord->Level, 12);
  EXPECT_EQ(foeRecord->Attack, QuorvetStats::AttackAt(row, 12));
  EXPECT_EQ(foeRecord->Defense, QuorvetStats::DefenseAt(row, 12));
  const float full = static_cast<float>(QuorvetStats::MaxHealthAt(row, 12));
  EXPECT_EQ(foeHealth->currentHealth, full);
  EXPECT_EQ(ex->enemyCH.get(), foeHealth);
  EXPECT_EQ(ml->EnemyBar.get(), foeBar);
  EXPECT_EQ(ml->Stat_.MaxVal_E(), full);
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), full);

  // A missing model is reported and changes nothing.
  ml->ChangeCurrentE_Quorvet("Zazok", nullptr);
  EXPECT_EQ(ml->CurrentEnemyQuorvet, "Boxabi");
  EXPECT_EQ(world.log().count(LogLevel::Error, "ChangeCurrentE_Quorvet"), 1);
}

TEST_F(Turns, TrainerCreatureTakesItsSlotsLevelAndStandsInPlace) {
  Trainer* trainer = world.createObject("Rival", nullptr, false)->addComponent<Trainer>();
  trainer->EnemySlot1 = "Zazok";
  trainer->EnemySlot2 = "Zazok";
  trainer->EnemySlot3 = "Boxabi";
  trainer->Slot1Level = 5;
  trainer->Slot2Level = 9;
  trainer->Slot3Level = 14;
  ml->EnemyLevel = 3;

  foe->setPosition(foeHealth->origSpot + Vec3(4, 0, 0));  // left away by an earlier faint
  ml->ChangeCurrentETrainer_Quorvet("Boxabi", foe, trainer);
  EXPECT_EQ(ml->EnemyLevel, 14);
  EXPECT_EQ(foeRecord->Level, 14);
  EXPECT_EQ(foeRecord->Attack, QuorvetStats::AttackAt(*QuorvetStats::Row("Boxabi"), 14));
  EXPECT_TRUE(nearlyEqual(foe->position(), foeHealth->origSpot));
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), foeHealth->maxHealth);

  // The enemy's hits use that level: 2 + (38 / 250) x 1 x 40 = 8.08, so 8.
  foeRecord->Attack = foeRecord->Defense = 10;
  ex->MyType = QT::Grass;
  draws({1, 1, 1});
  ex->EnemyExecuteMove("Tackle");
  EXPECT_EQ(myHealth->currentHealth, 32);

  // The same species twice: the first slot not yet fainted counts.
  ml->ChangeCurrentETrainer_Quorvet("Zazok", foe, trainer);
  EXPECT_EQ(ml->EnemyLevel, 5);
  trainer->Slot1Dead = true;
  ml->ChangeCurrentETrainer_Quorvet("Zazok", foe, trainer);
  EXPECT_EQ(ml->EnemyLevel, 9);
  // No slot holds the species: the level stays.
  ml->ChangeCurrentETrainer_Quorvet("Sirroden", foe, trainer);
  EXPECT_EQ(ml->EnemyLevel, 9);
  EXPECT_EQ(foeRecord->Level, 9);
}

TEST_F(Turns, MoveSlotsBySpecies) {
  // Each side copies its own side's class slots; here both sides hold the same.
  for (bool enemySide : {false, true}) {
    TableMoveSet::slotsOf(world, "Zadeshish", enemySide) = {"Tackle", "Vine Whip", "", "", ""};
    TableMoveSet::slotsOf(world, "Trasix", enemySide) = {"Teleport", "Tackle", "Pound", "Bite", ""};
    TableMoveSet::slotsOf(world, "Sirroden", enemySide) = {"Scratch", "Ember", "", "", ""};
  }
  using Slots = std::array<std::string, 4>;
  struct Case {
    const char* species;
    Slots player, enemy;
  };
  const Slots unchanged{"keep1", "keep2", "keep3", "keep4"};
  const Case cases[] = {
      {"Zadeshish", {"Tackle", "Vine Whip", "", ""}, {"Tackle", "Vine Whip", "", ""}},
      {"Trasix", {"Teleport", "Tackle", "", ""}, {"Teleport", "Tackle", "Pound", "Bite"}},
      {"Sirroden", {"Scratch", "Ember", "", ""}, {"Scratch", "", "", ""}},
      {"Plambiko", {"Take Down", "Ember", "Bite", ""}, {"Take Down", "Bite", "Ember", ""}},
      {"Skonden", {"Acid", "Sludge", "Poison Gas", ""}, {"Poison Gas", "Acid", "Sludge", ""}},
      {"Mostil", {"Tackle", "", "", ""}, {"Tackle", "", "", ""}},
      {"Fandun", unchanged, {"Shock Charge", "Attack", "Tackle", "Swift"}},
      {"Droltax", {"", "", "", ""}, {"Attack", "Razor Leaf", "Vine Whip", "Tackle"}},
      {"Sevor", unchanged, unchanged},
      {"", unchanged, unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    ml->Move1 = ml->EnemyMove1 = "keep1";
    ml->Move2 = ml->EnemyMove2 = "keep2";
    ml->Move3 = ml->EnemyMove3 = "keep3";
    ml->Move4 = ml->EnemyMove4 = "keep4";
    hub->currentQuorvet = c.species;
    ml->MoveChecker();
    EXPECT_EQ(playerSlots(), c.player);
    // The enemy's set-up goes by the enemy's species and leaves the player's slots alone.
    hub->currentQuorvet = "Sevor";
    ml->CurrentEnemyQuorvet = c.species;
    ml->EnemyMoveChecker();
    EXPECT_EQ(enemySlotsNow(), c.enemy);
    EXPECT_EQ(playerSlots(), c.player);
  }
}

TEST_F(Turns, ExperienceForTheFaintedEnemy) {
  struct Case {
    const char* species;
    int level;
    bool wild;
    float amount;
    int yield;
  };
  const Case cases[] = {
      {"Zadeshish", 5, true, 45, 64},  {"Zadeshish", 5, false, 68, 64}, {"Flistesh", 3, false, 12, 20},
      {"Jalom'd", 10, true, 134, 94},  {"Jalom", 10, true, 0, 0},       {"", 10, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    ml->CurrentEnemyQuorvet = c.species;
    ml->EnemyLevel = c.level;
    EXPECT_EQ(ml->SummedExperience(c.wild), c.amount);
    EXPECT_EQ(ml->QuorvetBaseExperience(), c.yield);
  }
}

}  // namespace
