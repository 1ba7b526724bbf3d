#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryBattleFixture.h"

#include "engine/core/Describe.h"

using namespace engine;
using storybattle::StoryBattle;
using QT = QuorvetType;

namespace storybattle {
void StoryBattleProbe::Describe(engine::ClassDef<StoryBattleProbe>& d) {
  d.method("Ran", &StoryBattleProbe::Ran)
      .method("Lost", &StoryBattleProbe::Lost)
      .method("TrainerDefeat", &StoryBattleProbe::TrainerDefeat)
      .method("Tackle", &StoryBattleProbe::Tackle);
}

ENGINE_CLASS(StoryBattleProbe)
}

namespace {

struct Resolver : StoryBattle {
  // Level 20, attack = defence = 10: a move of power P has base damage 2 + P / 5.
  void hitEnemy(const std::string& move, std::initializer_list<float> rolls = {1, 1, 1}) {
    draws(rolls);
    ex->ExecuteMove(move);
  }
  bool bodyShown(Object* model) { return model->child("Body")->shown(); }
};

TEST_F(Resolver, PlayerMoveAppliesItsRowThenHitsTheEnemy) {
  wildEnemy("Sirroden", 20, 100);
  ex->EnemyType = QT::Fire;

  hitEnemy("Tackle");  // Normal 40 on Fire: neutral, 10
  EXPECT_EQ(ex->Base, 40);
  EXPECT_EQ(ex->MyHitType, QT::Normal);
  EXPECT_EQ(oneShots("Hit1"), 1);
  ASSERT_FALSE(myAnimator->plays().empty());
  EXPECT_EQ(myAnimator->plays().back().state, "zadeshish_tackle");
  EXPECT_EQ(myProbe->count("Tackle"), 0);  // the species' own state, no lunge
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), 90);
  EXPECT_EQ(foeHealth->currentHealth, 90);
  EXPECT_TRUE(ex->e_canAttack);
  EXPECT_EQ(random->pending(), 0u);

  // A species without a state for the move lunges instead.
  hub->currentQuorvet = "Kriri";
  hitEnemy("Pound");
  EXPECT_EQ(myProbe->count("Tackle"), 1);
  EXPECT_EQ(oneShots("Hit1"), 2);
  EXPECT_EQ(foeHealth->currentHealth, 80);

  // Unlisted names ("Solarbeam" is not "Solar Beam") repeat the previous
  // power and element, with no sound and no show.
  for (const char* unlisted : {"Solarbeam", "", "Water Pulse"}) {
    SCOPED_TRACE(unlisted);
    const float before = foeHealth->currentHealth;
    hitEnemy(unlisted);
    EXPECT_EQ(foeHealth->currentHealth, before - 10);
  }
  EXPECT_EQ(oneShots(""), 2);
  EXPECT_EQ(myProbe->count("Tackle"), 1);
  EXPECT_EQ(ex->Base, 40);
}

TEST_F(Resolver, FirstUnlistedMoveHasNoPowerAndNoElement) {
  wildEnemy("Sirroden", 20, 100);
  ex->EnemyType = QT::Fire;
  hitEnemy("Astonish");  // element None: no effect on a single type, draws made all the same
  EXPECT_EQ(random->pending(), 0u);
  EXPECT_EQ(foeHealth->currentHealth, 100);
  ex->EnemyType2 = QT::Flying;  // a listed pair: None counts as 1 on the base damage of 2
  hitEnemy("Astonish", {1, 1, 1, 1, 1});
  EXPECT_EQ(random->pending(), 0u);
  EXPECT_EQ(foeHealth->currentHealth, 98);
}

TEST_F(Resolver, HitWithoutEffectChangesNothingAndShowsNoHit) {
  wildEnemy("Sirroden", 20, 100);
  ex->EnemyType = QT::Ghost;
  hitEnemy("Tackle");  // Normal on Ghost
  seconds(0.3f);
  EXPECT_EQ(foeHealth->currentHealth, 100);
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), 100);
  EXPECT_TRUE(bodyShown(foe));

  ex->EnemyType = QT::Fire;
  hitEnemy("Tackle");
  seconds(0.22f);
  EXPECT_FALSE(bodyShown(foe));  // the hit blink
  seconds(1.5f);
  EXPECT_TRUE(bodyShown(foe));
}

TEST_F(Resolver, NoMoveWhileTheSideMayNotAct) {
  wildEnemy("Sirroden", 20, 100);
  ex->EnemyType = QT::Fire;
  ex->MyType = QT::Grass;
  ex->canAttack = false;
  ex->e_canAttack = false;
  ex->ExecuteMove("Tackle");
  ex->EnemyExecuteMove("Scratch");
  EXPECT_EQ(random->calls(), 0);
  EXPECT_EQ(ex->Base, 0);
  EXPECT_EQ(ex->EnemyBase, 0);
  EXPECT_EQ(oneShots(""), 0);
}

// Found by the monkey soak: the forced switch's panel closed with "Back"
// leaves no creature of the player's out, and Move1, or the enemy's turn
// after a ball, then met the unset creature. Neither side moves while either
// is missing, and the enemy's turn gives the panel straight back.
TEST_F(Resolver, NoMoveWhileACreatureIsMissingFromTheArena) {
  wildEnemy("Sirroden", 20, 100);
  hub->currentQuorvetClass.reset();
  ex->ExecuteMove("Tackle");
  ex->EnemyExecuteMove("Scratch");
  ml->UseMove(1);
  seconds(5);
  panel->object().hide();
  ml->startEnemyTurn(1);  // as a missed ball hands the turn over
  seconds(3);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_EQ(random->calls(), 0);
  EXPECT_EQ(foeHealth->currentHealth, 100);
  EXPECT_EQ(myHealth->currentHealth, 40);
  EXPECT_FALSE(ml->enemyAttack);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

TEST_F(Resolver, EnemyHitLowersThePlayersCreatureButFaintsOnlyAtTheTurnsEnd) {
  wildEnemy("Sirroden", 20, 100);
  ex->MyType = QT::Grass;
  draws({1, 1, 1});
  ex->EnemyExecuteMove("Sludge");  // the enemy's: Poison 50, double on Grass: 24
  EXPECT_EQ(ex->EnemyBase, 50);
  EXPECT_EQ(ex->EnemyHitType, QT::Poison);
  EXPECT_EQ(ml->Stat_.CurrentVal(), 16);
  EXPECT_EQ(myHealth->currentHealth, 16);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 16);
  EXPECT_EQ(foeProbe->count("Tackle"), 1);  // no state of its own for Sludge

  ex->EnemyType = QT::Fire;
  hitEnemy("Sludge");  // the player's: Physic 65
  EXPECT_EQ(ex->Base, 65);
  EXPECT_EQ(ex->MyHitType, QT::Physic);

  draws({1, 1, 1});
  ex->EnemyExecuteMove("Sludge");
  EXPECT_EQ(ml->Stat_.CurrentVal(), 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), CurrentHealth::FaintedHealth);
  EXPECT_FALSE(ex->died);
  EXPECT_TRUE(ex->canAttack);

  myBar->Static = true;
  hub->Slot1 = "Zadeshish";
  ex->CheckHealth(1);
  EXPECT_TRUE(ex->died);
  EXPECT_FALSE(ex->canAttack);
  EXPECT_FALSE(myBar->Static);
  seconds(1.02f);
  EXPECT_TRUE(myHealth->dead);  // the faint slide began
  EXPECT_EQ(hubProbe->count("Lost"), 1);  // a party of one
}

// Healed at the centre to the maximum of a level reached in this scene, a
// creature's store holds more than its bar (capped by the maximum its record
// took when first shown). When the bar empties it faints, and the store says
// so: the party-wipe test must not offer it as able to fight.
TEST_F(Resolver, ACreatureFaintedByItsBarIsStoredAsFainted) {
  wildEnemy("Sirroden", 20, 100);
  ex->MyType = QT::Grass;
  EncryptedPrefs::SetFloat("ZadeshishHealth", 70);
  myHealth->currentHealth = 70;
  hub->Slot1 = "Zadeshish";
  hub->Slot2 = "Kriri";
  EncryptedPrefs::SetFloat("KririHealth", CurrentHealth::FaintedHealth);
  for (int hit = 0; hit < 2; ++hit) {
    draws({1, 1, 1});
    ex->EnemyExecuteMove("Sludge");  // 24 each
  }
  EXPECT_EQ(ml->Stat_.CurrentVal(), 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 22);
  ex->CheckHealth(1);
  EXPECT_TRUE(ex->died);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), CurrentHealth::FaintedHealth);
  seconds(0.1f);
  EXPECT_EQ(hubProbe->count("Lost"), 1);
  EXPECT_FALSE(panel->quorvetPanel->shown());
}

TEST_F(Resolver, EnemyMoveShowsAndWaterPulseFogs) {
  wildEnemy("Sirroden", 20, 100);
  ex->MyType = QT::Grass;
  auto* foeAnimator = foe->addComponent<Animator>();
  ex->currentEnemyAnimation.reset(foeAnimator);

  draws({1, 1, 1});
  ex->EnemyExecuteMove("Metal Claw");  // the enemy's "Sirroden" plays its state and lunges
  EXPECT_EQ(foeAnimator->plays().back().state, "sirroden_metalclaw");
  EXPECT_EQ(foeProbe->count("Tackle"), 1);
  EXPECT_EQ(oneShots("Scratch"), 1);

  draws({1, 1, 1});
  ex->EnemyExecuteMove("Water Pulse");
  EXPECT_TRUE(world.fog().enabled);
  EXPECT_EQ(foeProbe->count("Tackle"), 2);
  EXPECT_EQ(oneShots("Bubble"), 1);
  seconds(1.48f);
  EXPECT_TRUE(world.fog().enabled);
  seconds(0.04f);
  EXPECT_FALSE(world.fog().enabled);
}

// "Teleport" is the run button as a move: it escapes a wild battle and does
// nothing in a trainer's, and in neither is there a hit to follow.
TEST_F(Resolver, TeleportEscapesOnlyFromAWildBattleAndNeverHits) {
  wildEnemy("Sirroden", 20, 100);
  ex->EnemyType = QT::Fire;
  ex->MyType = QT::Grass;
  hitEnemy("Tackle");
  ASSERT_EQ(foeHealth->currentHealth, 90);
  ex->EnemyExecuteMove("Teleport");
  hitEnemy("Teleport", {});
  EXPECT_EQ(hubProbe->count("Ran"), 2);
  EXPECT_EQ(foeHealth->currentHealth, 90);
  EXPECT_EQ(myHealth->currentHealth, 40);
  EXPECT_EQ(random->calls(), 3);  // the Tackle's draws only

  hub->trainerBattle = true;
  hitEnemy("Teleport", {});
  ex->EnemyExecuteMove("Teleport");
  EXPECT_EQ(hubProbe->count("Ran"), 2);
  EXPECT_EQ(foeHealth->currentHealth, 90);
  EXPECT_EQ(myHealth->currentHealth, 40);
  EXPECT_EQ(random->calls(), 3);
  EXPECT_EQ(myProbe->count("Tackle") + foeProbe->count("Tackle"), 0);
}

struct WildWin : Resolver {
  // A level-5 "Zadeshish" (5 x 64 / 7 = 45.7: 45 experience) knocked out by one Tackle.
  void knockOut(float maxXP) {
    wildEnemy("Zadeshish", 5, 10);
    ex->EnemyType = QT::Fire;
    record->maxXP = maxXP;
    foeBar->Static = true;
    ml->EnemyMove1 = "Tackle";
    hitEnemy("Tackle");
    EXPECT_TRUE(ex->enemy_died);
    EXPECT_FALSE(ex->e_canAttack);
    EXPECT_FALSE(foeBar->Static);
    EXPECT_EQ(ml->EnemyMove1, "");
    frames(99);
    EXPECT_FALSE(xpText->object().shown());
    EXPECT_TRUE(foeHealth->dead);  // "W" with 1 s: sliding away
    frames(1);
    EXPECT_TRUE(xpText->object().shown());
    EXPECT_EQ(xpText->text, "+45");
    EXPECT_EQ(ml->Stat_.CurrentValXP(), 45);
  }
};

TEST_F(WildWin, WithoutLevelUpLeavesAtOnce) {
  knockOut(1000);
  EXPECT_EQ(record->curXP, 45);
  EXPECT_EQ(hubProbe->count("Ran"), 1);
  seconds(2);
  EXPECT_TRUE(xpText->object().shown());  // the text stays
}

TEST_F(WildWin, WithLevelUpLeavesOneAndAHalfSecondsLater) {
  knockOut(40);
  EXPECT_TRUE(record->leveledUp);
  EXPECT_EQ(record->Level, 21);
  EXPECT_EQ(hubProbe->count("Ran"), 0);
  frames(74);
  EXPECT_EQ(hubProbe->count("Ran"), 0);
  frames(1);
  EXPECT_EQ(hubProbe->count("Ran"), 1);
  EXPECT_FALSE(record->leveledUp);
  EXPECT_FALSE(xpText->object().shown());
}

struct TrainerWin : Resolver {
  Trainer* trainer = nullptr;
  TrainerWin() {
    // Never shown, so that only the battle's use of it runs.
    trainer = world.createObject("Rival", nullptr, false)->addComponent<Trainer>();
    trainer->GoldAmount = 7;
    hub->T.reset(trainer);
    hub->trainerBattle = true;
    hub->wildQuorvetBattle = false;
    ex->EnemyType = QT::Fire;
  }
  // The current creature at the level falls to one hit.
  void knockOut(const std::string& species, int level) {
    ml->CurrentEnemyQuorvet = species;
    ml->EnemyLevel = level;
    ml->Stat_.CH_E(10);
    ml->CurrentEnemyQuorvetClass.reset(foeRecord);
    foeRecord->Attack = foeRecord->Defense = 10;
    ex->enemyCH.reset(foeHealth);
    hitEnemy("Tackle");
    ASSERT_TRUE(ex->enemy_died);
  }
};

TEST_F(TrainerWin, EachFaintAwardsThenBringsTheNextCreatureOrTheGold) {
  trainer->EnemySlot1 = "Zazok";
  trainer->EnemySlot2 = "Boxabi";
  trainer->EnemySlot3 = "Sirroden";
  record->maxXP = 10000;

  knockOut("Zazok", 5);  // 1.5 x 5 x 55 / 7 = 58.9: 58
  frames(49);
  EXPECT_NE(battleText->text, "Enemy Fainted");
  frames(1);
  EXPECT_EQ(battleText->text, "Enemy Fainted");
  EXPECT_EQ(xpText->text, "+58");
  EXPECT_EQ(record->curXP, 58);
  EXPECT_TRUE(ex->enemy_died);
  frames(50);
  EXPECT_FALSE(ex->enemy_died);
  EXPECT_EQ(ml->CurrentEnemyQuorvet, "Boxabi");
  EXPECT_TRUE(trainer->Slot1Dead);

  // The next creature, once bound, acts from its first turn: its hit lands
  // before any of the player's has touched it.
  ml->ChangeCurrentETrainer_Quorvet("Boxabi", foe, trainer);
  EXPECT_TRUE(ex->e_canAttack);
  ex->MyType = QT::Grass;
  draws({1, 1, 1});
  const float before = myHealth->currentHealth;
  ex->EnemyExecuteMove("Tackle");
  EXPECT_LT(myHealth->currentHealth, before);

  knockOut("Boxabi", 14);
  seconds(2);
  EXPECT_EQ(ml->CurrentEnemyQuorvet, "Sirroden");
  EXPECT_TRUE(trainer->Slot2Dead);

  knockOut("Sirroden", 6);
  seconds(2);
  EXPECT_EQ(battleText->text, "Enemy Fainted");
  EXPECT_EQ(hubProbe->count("TrainerDefeat"), 0);
  frames(50);
  EXPECT_EQ(battleText->text, "Gained 7 Gold!");
  EXPECT_FALSE(xpText->object().shown());
  EXPECT_EQ(hubProbe->count("TrainerDefeat"), 1);
  EXPECT_FALSE(trainer->Slot3Dead);
  EXPECT_EQ(hubProbe->count("Ran"), 0);
}

TEST_F(TrainerWin, SixthCreatureEndsTheBattleAndOneSpeciesMayComeTwice) {
  trainer->EnemySlot1 = "Zazok";
  trainer->EnemySlot2 = "Zazok";
  knockOut("Zazok", 5);
  seconds(2);
  EXPECT_TRUE(trainer->Slot1Dead);
  EXPECT_EQ(ml->CurrentEnemyQuorvet, "Zazok");
  knockOut("Zazok", 5);  // the second one: slot 3 is empty
  seconds(3);
  EXPECT_FALSE(trainer->Slot2Dead);
  EXPECT_EQ(hubProbe->count("TrainerDefeat"), 1);

  trainer->EnemySlot6 = "Boxabi";
  knockOut("Boxabi", 9);
  seconds(3);
  EXPECT_TRUE(trainer->Slot6Dead);
  EXPECT_EQ(hubProbe->count("TrainerDefeat"), 2);
}

TEST_F(Resolver, PartyWipeTestLosesOrForcesTheSwitch) {
  struct Case {
    std::vector<std::pair<std::string, float>> party;  // species and stored health
    bool lost;
  };
  const Case cases[] = {
      {{{"Zadeshish", 25}}, true},                                 // a lone creature
      {{{"Zadeshish", -100}, {"Kriri", -100}}, true},
      {{{"Zadeshish", -100}, {"Kriri", 0}}, false},                // never hurt: can fight
      {{{"Zadeshish", -100}, {"", 0}, {"Kriri", 30}}, true},       // the party ends at the gap
      {{{"A", -100}, {"B", -100}, {"C", -100}, {"D", -100}, {"E", -100}, {"F", -100}}, true},
      {{{"A", -100}, {"B", -100}, {"C", -100}, {"D", -100}, {"E", -100}, {"F", 12}}, false},
      {{{"A", -100}, {"B", -99.5f}}, false},
  };
  std::string* slots[] = {&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
  int lost = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.party.front().first + " and " + std::to_string(c.party.size() - 1) + " more");
    for (std::string* s : slots) s->clear();
    for (size_t i = 0; i < c.party.size(); ++i) {
      *slots[i] = c.party[i].first;
      if (!c.party[i].first.empty()) EncryptedPrefs::SetFloat(c.party[i].first + "Health", c.party[i].second);
    }
    panel->object().hide();
    switchPanel->hide();
    switchButton->interactable = true;

    ex->Check();
    frames(1);
    lost += c.lost;
    EXPECT_EQ(hubProbe->count("Lost"), lost);
    EXPECT_EQ(panel->object().shown(), !c.lost);
    EXPECT_EQ(switchPanel->shown(), !c.lost);
    EXPECT_EQ(switchButton->interactable, c.lost);
  }

  // A shown panel is left as it is; a text that is no party size does nothing.
  panel->object().show();
  switchPanel->hide();
  hub->Slot2 = "Kriri";
  ex->Check();
  EXPECT_FALSE(switchPanel->shown());
  ex->Actual("Seven");
  ex->Actual("");
  frames(1);
  EXPECT_EQ(hubProbe->count("Lost"), lost);
}

TEST_F(Resolver, SurvivingTheEnemysTurnGivesTheTurnBack) {
  ex->canAttack = false;
  panel->object().hide();
  ml->Stat_.CurrentVal(1);
  ex->CheckHealth(1);
  EXPECT_TRUE(ex->canAttack);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_FALSE(ex->died);
}

TEST_F(Resolver, EnemyTypeByName) {
  const std::pair<const char*, QT> cases[] = {
      {"Fire", QT::Fire},     {"Physic", QT::Physic}, {"Dragon", QT::Dragon},
      {"Metal", QT::Metal},   {"None", QT::Metal},    {"fire", QT::Metal},
      {"", QT::Metal},        {"Electric", QT::Electric},
  };
  for (auto [name, expected] : cases) {
    ex->ChangeEnemyType(name);
    EXPECT_EQ(ex->EnemyType, expected) << name;
  }
  auto* animator = foe->addComponent<Animator>();
  ex->ChangeEnemyAnimation(animator, foe);
  EXPECT_EQ(ex->currentEnemyAnimation.get(), animator);
  EXPECT_EQ(ex->enemyCH.get(), foeHealth);
}

}  // namespace
