// Episode "3" from its scene file: the display tour, the quest gates, the
// villain's battle on the episode battle engine, the centre, pause and quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePanel_Story.h"
#include "battle/DamageRule.h"
#include "battle/HealthBar.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Widgets.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/Three.h"
#include "tests/episodes/EpisodeWorld.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"
#include "world/Look.h"

using namespace engine;
using episodetest::runUntil;

namespace {

// Drives the episode by the messages, clicks and waits that a player's actions would cause, with
// the random draws scripted. load comes first and opens the scene; openBattle runs closeTour,
// opens the quest gate and waits for the enemy; turn then queues the rolls and plays one exchange.
// Checks read the director, the move list and the move executer, and most compare world time with
// the last event. The two table tests build a world for each row and use none of these helpers.
struct EpisodeThree : ::testing::Test {
  World world{episodetest::memoryStore()};
  // All four start null. load fills three and draws, openBattle fills ml and E, so helpers that
  // use them depend on that order.
  Three* three = nullptr;
  MoveList* ml = nullptr;
  MoveExecuter* E = nullptr;
  ScriptedRandom* draws = nullptr;

  // An empty plainSlot leaves Slot1 unset. Slot, language and scripted draws are all in place
  // before the scene loads, so code that runs during loading already sees them.
  void load(const std::string& plainSlot = "Sirroden", SystemLanguage language = SystemLanguage::English) {
    if (!plainSlot.empty()) Prefs::SetString("Slot1", plainSlot);
    world.app().setSystemLanguage(language);
    draws = &testsupport::scriptedRandom(world);
    world.loadScene("3");
    three = world.findComponent<Three>();
    ASSERT_NE(three, nullptr);
    world.frame();
  }
  void TearDown() override { EXPECT_EQ(episodetest::problems(world), ""); }

  void after(float seconds) {
    const float end = world.time() + seconds;
    // The small allowance keeps float rounding from costing an extra frame when a frame lands on
    // the target time. The limit of one second more only stops a wait that would not end.
    runUntil(world, [&] { return world.time() >= end - 1e-4f; }, seconds + 1);
  }
  Object* joystickHolder() { return three->joystick->object().parent(); }
  bool controlsClosed() {
    return !joystickHolder()->shown() && !three->fp->enabled() && three->top->fadeAlpha() > 0.99f;
  }
  // The tour over and its blocker tapped away, as a player must before anything under it reacts.
  void closeTour() {
    ASSERT_TRUE(runUntil(world, [&] { return three->tutFinished; }, 30));
    world.find("Blocker")->getComponent<Button>()->click();
    // The blocker is looked for two frames after the click, to give its removal time to finish.
    world.frame();
    world.frame();
    ASSERT_EQ(world.find("Blocker"), nullptr);
  }
  // The girl has asked for help; the villain's battle is set up.
  void openBattle() {
    closeTour();
    // Set directly, which saves the girl's two lines, about 8 s. Without the flag the Vexhal
    // message does nothing.
    three->talkedToGirl = true;
    world.send(&three->object(), "Vexhal");
    // Waits for the enemy's entry and not just for the move list, because tests read the enemy's
    // stats as soon as this returns.
    ASSERT_TRUE(runUntil(world, [&] { return three->ml && three->ml->CurrentEnemyQuorvetClass; }, 12))
        << episodetest::problems(world);
    ml = three->ml.get();
    E = three->E.get();
  }
  // One turn: the player's move with rolls `mine`, then the enemy's slot and rolls.
  void turn(float mine, int enemySlotDraw, int enemySlot, float theirs) {
    // A hit draws three rolls, or five when its target has a second type. The count has to match
    // exactly, since a spare roll would be taken by the next draw.
    for (int i = 0; i < (E->EnemyType2 == QuorvetType::None ? 3 : 5); ++i) draws->pushFloat(mine);
    world.find("Canvas")->child("BattlePanel/Move1")->getComponent<Button>()->click();
    world.frame();
    // A beaten enemy has no turn, so nothing is queued for it; unused draws would break the win
    // test's check that none are pending.
    if (E->enemy_died) return;
    // Queued only now, after the player's move; the enemy uses these draws while the caller lets
    // time run on.
    draws->pushInt(enemySlotDraw);
    draws->pushInt(enemySlot);
    for (int i = 0; i < (E->MyType2 == QuorvetType::None ? 3 : 5); ++i) draws->pushFloat(theirs);
  }
};

TEST_F(EpisodeThree, TourTipsByLanguage) {
  // English and Other both expect this first tip.
  const char* sceneTip = "Health Potion: Used to restore health";
  struct Case {
    SystemLanguage language;
    const char* tip1;
    const char* tip2;
    const char* tip7;  // "" = the blocker's text left as the scene has it
  };
  const Case cases[] = {
      {SystemLanguage::English, sceneTip, "Gold: Used as currency", "Tap Anywhere to Continue.."},
      {SystemLanguage::Spanish, "Poción de salud: se usa para restaurar la salud.", "Oro: utilizado como moneda",
       "Toque en cualquier lugar para continuar.."},
      {SystemLanguage::Portuguese, "Poção de saúde: usado para restaurar a saúde.", "Ouro: usado como moeda",
       "Toque em qualquer lugar para continuar .."},
      {SystemLanguage::Korean, "건강 회복에 사용됩니다.", "금 : 통화로 사용", "계속하려면 아무 곳이나 누릅니다."},
      // Thai has no last tip of its own: English stands in.
      {SystemLanguage::Thai, "Health Potion: ใช้เพื่อฟื้นฟูสุขภาพ", "ทอง: ใช้เป็นสกุลเงิน", "Tap Anywhere to Continue.."},
      {SystemLanguage::Other, sceneTip, "Gold: Used as currency", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.language));
    // A world for each row, so every language sees the tour from its first second.
    World w(episodetest::memoryStore());
    w.app().setSystemLanguage(c.language);
    Prefs::SetString("Slot1", "Dreltal");
    w.loadScene("3");
    Three* t = w.findComponent<Three>();
    Object* display = w.find("Display");
    w.frame();
    EXPECT_EQ(t->TipTxt->text, c.tip1);
    // The tour moves the current item to the end of Display's children and puts it back
    // afterwards: Diamonds is last in the first step, then first again once Gold has taken over.
    EXPECT_EQ(display->children().back()->name(), "Diamonds");
    w.runFor(3);
    EXPECT_EQ(t->TipTxt->text, c.tip2);
    EXPECT_EQ(display->children().back()->name(), "Gold");
    EXPECT_EQ(display->children().front()->name(), "Diamonds");
    w.runFor(3);
    EXPECT_EQ(display->children().back()->name(), "Green");
    w.runFor(3);
    EXPECT_EQ(display->child("Green")->siblingIndex(), 2);
    // The fourth tip is compared for English and Other only; for the rest the null skips the
    // check.
    const char* fourth = c.language == SystemLanguage::Other || c.language == SystemLanguage::English
                             ? "Name : Your Current Name"
                             : nullptr;
    if (fourth) {
      EXPECT_EQ(t->TipTxt->text, fourth);
    }
    EXPECT_FALSE(t->tutFinished);
    // Together with the three waits of 3 s this passes 18 s, the end of the tour.
    w.runFor(9.1);
    EXPECT_TRUE(t->tutFinished);
    Text* tap = w.find("Blocker")->child("TapText")->getComponent<Text>();
    EXPECT_TRUE(tap->object().shown());
    EXPECT_EQ(tap->text, c.tip7);
    EXPECT_EQ(episodetest::problems(w), "");
  }
}

TEST_F(EpisodeThree, BlockerLeavesOnlyAfterTheTour) {
  load();
  Button* blocker = world.find("Blocker")->getComponent<Button>();
  // A click while the tour is still running must leave the blocker in place.
  blocker->click();
  world.frame();
  EXPECT_NE(world.find("Blocker"), nullptr);
  world.runFor(18.1);
  blocker->click();
  world.frame();
  world.frame();
  EXPECT_EQ(world.find("Blocker"), nullptr);
  // The info panel goes together with the blocker.
  EXPECT_EQ(world.find("InfoPanel"), nullptr);
  EXPECT_TRUE(three->a_->isPlaying());
}

TEST_F(EpisodeThree, QuestGates) {
  load("Zadeshish");
  Object* director = &three->object();
  // The villain before the girl: nothing.
  world.send(director, "Vexhal");
  // With the gate open the fight preview appears in little over 4 s, so seeing nothing after 6 s
  // means the message was ignored.
  after(6);
  EXPECT_FALSE(three->fightPreview->shown());
  EXPECT_EQ(three->cc->text, "");

  world.send(director, "Girl");
  EXPECT_TRUE(world.find("LittleGirl")->getComponent<Look>()->enabled());
  EXPECT_EQ(three->cc->text, "Girl : Hey! You! Can you help me?");
  // The controls stay off through both lines and come back with talkedToGirl.
  EXPECT_FALSE(joystickHolder()->shown());
  EXPECT_FALSE(three->fp->enabled());
  // The extra 0.05 s puts this check just after the line changes, and the next wait of exactly 4 s
  // keeps that margin.
  after(4.05f);
  EXPECT_EQ(three->cc->text, "Girl : That mean guy over there took my green potion!");
  after(4);
  EXPECT_TRUE(three->talkedToGirl);
  EXPECT_EQ(three->cc->text, "");
  EXPECT_TRUE(joystickHolder()->shown());
  EXPECT_TRUE(three->fp->enabled());

  // The girl again before the battle: nothing.
  world.send(director, "Girl");
  EXPECT_EQ(three->cc->text, "");

  // Won: the reward, then only thanks.
  three->battledVexhal = true;
  world.send(director, "Girl");
  EXPECT_EQ(three->cc->text, "Girl : You have my green potion! Thank you so much!");
  // The first talk switched Look on; the reward switches it off again as the cheer starts.
  EXPECT_FALSE(world.find("LittleGirl")->getComponent<Look>()->enabled());
  EXPECT_TRUE(world.find("LittleGirl")->getComponent<Animator>()->isInState("Cheer"));
  after(4.05f);
  EXPECT_EQ(three->cc->text, "Girl : Here's 25 green potion for your troubles!");
  after(4);
  EXPECT_TRUE(three->talkedToGirl2);
  EXPECT_TRUE(three->fp->canWalk);
  EXPECT_FALSE(three->twentyFive->object().shown());
  // The count of 25 appears within a second of the talk's end, hence one check before this wait
  // and one after it.
  after(1);
  EXPECT_TRUE(three->twentyFive->object().shown());
  EXPECT_EQ(three->green25->text, "25");

  world.send(director, "Girl");
  EXPECT_EQ(three->cc->text, "Girl : Thank you...");
  after(2.1f);
  EXPECT_EQ(three->cc->text, "");
  EXPECT_LT(three->top->fadeAlpha(), 0.99f);
}

TEST_F(EpisodeThree, BattleSetUpByStarter) {
  struct Case {
    const char* plain;
    const char* story;
    const char* species;
    const char* companion;
    QuorvetType first, second;
    const char* move;
  };
  // The columns pair a plain slot with a story slot. Kondi is none of the three starters and falls
  // back to Sirroden, while an empty plain slot takes the story's lead.
  const Case cases[] = {
      {"Sirroden", "", "Sirroden", "SirrodenWalk", QuorvetType::Fire, QuorvetType::None, "Scratch"},
      {"Zadeshish", "", "Zadeshish", "ZadeshishWalk", QuorvetType::Grass, QuorvetType::Poison, "Tackle"},
      {"Dreltal", "", "Dreltal", "DreltalWalk", QuorvetType::Water, QuorvetType::None, "Tackle"},
      // A prologue quit before the choice: the story's lead fights.
      {"", "Dreltal", "Dreltal", "DreltalWalk", QuorvetType::Water, QuorvetType::None, "Tackle"},
      {"Kondi", "", "Sirroden", "SirrodenWalk", QuorvetType::Fire, QuorvetType::None, "Scratch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plain) + "/" + c.story);
    World w(episodetest::memoryStore());
    // Only a filled column is written, so an empty one means the key is absent and not that it
    // holds an empty string.
    if (*c.plain) Prefs::SetString("Slot1", c.plain);
    if (*c.story) EncryptedPrefs::SetString("Slot1", c.story);
    w.loadScene("3");
    Three* t = w.findComponent<Three>();
    w.frame();
    Object* companion = w.find("Player")->child(c.companion);
    EXPECT_TRUE(companion->shown());
    t->talkedToGirl = true;
    w.send(&t->object(), "Vexhal");
    EXPECT_EQ(t->cc->text, "Guy : What do you want? Chump...");
    EXPECT_TRUE(t->VexhalHead->isInState("TalkMouth"));
    // Counted from the message: preview by 4.05 s, fight scene by 8.55 s, and the battle's data
    // read at 9.55 s.
    w.runFor(4.05);
    EXPECT_TRUE(t->fightPreview->shown());
    EXPECT_EQ(t->a_->clip(), t->battleClip);
    w.runFor(4.5);
    EXPECT_TRUE(t->fightScene->shown());
    EXPECT_FALSE(t->fightPreview->shown());
    w.runFor(1);
    MoveList* m = t->ml.get();
    ASSERT_NE(m, nullptr);
    MoveExecuter* e = t->E.get();
    EXPECT_FALSE(t->player->shown());
    EXPECT_FALSE(companion->shown());
    EXPECT_TRUE(w.find("BattleSet")->child(c.species)->shown());
    EXPECT_EQ(m->currentQuorvet, c.species);
    EXPECT_EQ(e->MyType, c.first);
    EXPECT_EQ(e->MyType2, c.second);
    EXPECT_EQ(m->Move1, c.move);
    // Joining the three names checks them at once: the result is empty only if each of them is.
    EXPECT_EQ(m->Move2 + m->Move3 + m->Move4, "");
    EXPECT_EQ(e->currentAnimation.get(), w.find("BattleSet")->child(c.species)->getComponent<Animator>());
    EXPECT_EQ(*m->CurrentEnemyQuorvet, "Skonden");
    EXPECT_EQ(e->EnemyType, QuorvetType::Poison);
    EXPECT_EQ(m->CurrentEnemyQuorvetClass->Level, 3);
    EXPECT_GT(m->Stat_.MaxVal_E(), 0);
    // The director keeps its own pair of health values, and both start at the move list's maximum.
    EXPECT_EQ(t->health, m->Stat_.MaxVal());
    EXPECT_EQ(t->mxhealth, m->Stat_.MaxVal());
    // The panel comes 2 s after the battle set, with the one move.
    w.runFor(1.1);
    Object* panel = w.find("Canvas")->child("BattlePanel");
    EXPECT_TRUE(panel->shown());
    EXPECT_EQ(panel->child("Move1/Label")->getComponent<Text>()->text, c.move);
    // A slot without a move shows two dashes and cannot be pressed.
    EXPECT_EQ(panel->child("Move2/Label")->getComponent<Text>()->text, "--");
    EXPECT_FALSE(panel->child("Move2")->getComponent<Button>()->interactable);
    // Both labels write their side's values.
    w.frame();
    const std::string full = formatFloat(m->Stat_.MaxVal());
    EXPECT_EQ(w.find("BattleSet")->child(std::string(c.species) + "/Label/Health")->getComponent<Text>()->text,
              full + "/" + full);
    EXPECT_EQ(w.find("BattleSet")->child("Skonden/Label/Level")->getComponent<Text>()->text, " Lvl : 3");
    EXPECT_EQ(episodetest::problems(w), "");
  }
}

TEST_F(EpisodeThree, BattleToAWinThenTheReward) {
  load("Sirroden");
  openBattle();
  after(2.1f);
  const float myMax = ml->Stat_.MaxVal();
  // Built from the live battle's levels and stats, so the expected damage follows the content
  // instead of fixed numbers.
  const HitStats mine{ml->currentQuorvetClass->Level, ml->currentQuorvetClass->Attack,
                      ml->CurrentEnemyQuorvetClass->Defense, 40};
  const HitStats theirs{ml->EnemyLevel, ml->CurrentEnemyQuorvetClass->Attack, ml->currentQuorvetClass->Defense, 40};
  // The type pair is the target's: Poison alone for the enemy here, Fire alone for Sirroden in the
  // next line. The 1 matches the rolls given to turn below.
  const float myHit = episodetest::normalHit(mine, QuorvetType::Poison, QuorvetType::None, 1);
  const float acid = episodetest::normalHit(theirs, QuorvetType::Fire, QuorvetType::None, 1, QuorvetType::Poison);
  ASSERT_GT(myHit, 0);
  int hits = 0;
  float myHealth = myMax;
  // Ten hits are the limit, so a battle that does not end fails at the assertion after the loop.
  while (!E->enemy_died && hits < 10) {
    const float enemyBefore = ml->Stat_.CurrentVal_E();
    turn(1, 1, 1, 1);  // the enemy draws slot 1: "Acid"
    ++hits;
    // The enemy's health stops at zero: with 5 left, a hit of 8 gives 0 and not -3.
    EXPECT_FLOAT_EQ(ml->Stat_.CurrentVal_E(), std::max(0.0f, enemyBefore - myHit));
    EXPECT_EQ(ml->bttleTxt->text, "You used Scratch");
    EXPECT_TRUE(E->currentAnimation->isInState("sirroden_scratch"));
    EXPECT_EQ(E->a->clip(), E->Scratch);
    if (E->enemy_died) break;
    after(2);
    EXPECT_EQ(ml->bttleTxt->text, "Enemy used Acid");
    // Not held at zero like the enemy's, because this battle is one the player survives.
    myHealth -= acid;
    EXPECT_FLOAT_EQ(ml->Stat_.CurrentVal(), myHealth);
    // The hit is stored as the species' story health.
    EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), myHealth);
    EXPECT_TRUE(E->currentEnemyAnimation->isInState("skonden_acid"));
    after(2);
    EXPECT_TRUE(E->bp->object().shown());
    EXPECT_EQ(ml->bttleTxt->text, "");
  }
  ASSERT_TRUE(E->enemy_died);
  // The battle has used exactly the rolls that turn queued; a leftover would mean the count for a
  // hit is wrong.
  EXPECT_EQ(draws->pending(), 0u);
  // 2 s, the panel goes; 1 s, the line; 3 s, the director's win.
  after(2.05f);
  EXPECT_FALSE(E->bp->object().shown());
  after(1);
  EXPECT_EQ(ml->bttleTxt->text, "Guy : Darn it! Alright...");
  after(3);
  EXPECT_EQ(ml->bttleTxt->text, "");
  // Damage is carried out of the battle: with 15 of 20 health left, the display bar would stand at
  // 0.75.
  EXPECT_NEAR(three->healthbar->fillAmount(), myHealth / myMax, 1e-6);
  after(1);
  EXPECT_TRUE(three->battledVexhal);
  EXPECT_FALSE(three->fightScene->shown());
  EXPECT_TRUE(three->player->shown());
  EXPECT_TRUE(three->sirroden->shown());
  EXPECT_TRUE(three->gpotionui->shown());
  EXPECT_TRUE(three->fp->enabled());
  EXPECT_EQ(three->a_->clip(), three->backgroundMusic);
  // One more frame before looking for the potion, so that its removal has taken effect.
  world.frame();
  EXPECT_EQ(world.find("gpotion"), nullptr);
  // The villain no longer reacts; the girl rewards.
  world.send(&three->object(), "Vexhal");
  EXPECT_EQ(three->cc->text, "");
  world.send(&three->object(), "Girl");
  EXPECT_EQ(three->cc->text, "Girl : You have my green potion! Thank you so much!");
}

TEST_F(EpisodeThree, AOneHitWinKeepsTheDisplayBarFull) {
  load("Dreltal");
  openBattle();
  after(2.1f);
  // With 1 health left the enemy falls to the first hit and never strikes back, so the player
  // leaves the battle unhurt.
  ml->Stat_.CurrentVal_E(1);
  turn(1, 1, 1, 1);
  ASSERT_TRUE(E->enemy_died);
  // Covers the whole ending as timed in the win test: 2, 1, 3 and 1 s.
  after(7.1f);
  EXPECT_FLOAT_EQ(three->healthbar->fillAmount(), 1.0f);
  EXPECT_TRUE(three->battledVexhal);
}

TEST_F(EpisodeThree, BattleToALossFaintsAtTheHit) {
  load("Sirroden");
  // Taken from the fight scene before the battle exists, because the level has to be raised before
  // openBattle sets the enemy up.
  ml = three->fightScene->getComponent<MoveList>();
  ml->EnemyLevel = 10;  // a villain strong enough to win
  openBattle();
  after(2.1f);
  // Negative means not lost yet. It stays so if six turns pass without a faint, and the assertion
  // after the loop then fails.
  float lostAt = -1;
  for (int t = 0; t < 6 && lostAt < 0; ++t) {
    turn(0.85f, 2, 2, 1);  // the enemy draws slot 2: "Tackle"
    // Stops at the faint or at the enemy's line, whichever comes first, so lostAt is the time of
    // the hit itself.
    runUntil(world, [&] { return E->died || ml->bttleTxt->text == "Enemy used Tackle"; }, 3);
    if (E->died) lostAt = world.time();
    else after(2.05f);
  }
  ASSERT_GT(lostAt, 0);
  EXPECT_EQ(E->a->clip(), E->Tackle);
  // The store gets the fainted marker, while the director's pair takes the battle's own current
  // and maximum values.
  EXPECT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), CurrentHealth::FaintedHealth);
  EXPECT_FLOAT_EQ(three->health, ml->Stat_.CurrentVal());
  EXPECT_FLOAT_EQ(three->mxhealth, ml->Stat_.MaxVal());
  world.frame();
  EXPECT_FALSE(E->bp->object().shown());
  after(1);
  EXPECT_EQ(ml->bttleTxt->text, "Guy : Hah! That's what I thought...");
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 5));
  // Counted from the hit: the villain's line is up at 1 s and the menu loads at 4 s.
  EXPECT_NEAR(world.time() - lostAt, 4, 0.05f);
}

TEST_F(EpisodeThree, CentreAndHeal) {
  load();
  Object* director = &three->object();
  world.send(director, "GoCenter");
  after(1.05f);
  EXPECT_LT(glm::distance(three->player->position(), three->centerspot->position()), 1e-3f);  // resting there
  // Lowered by hand so that the heal has something to refill.
  three->healthbar->setFillAmount(0.25f);
  world.send(director, "Heal");
  EXPECT_EQ(three->cc->text, "Nurse : Hello! I will heal your zandrel...");
  after(3.05f);
  EXPECT_EQ(three->cc->text, "");
  after(1);
  // Counted from the message: the greeting is gone by 3.05 s, the bar is full by 4.05 s, the
  // closing line is up at 8.05 s and cleared by 11.05 s.
  EXPECT_FLOAT_EQ(three->healthbar->fillAmount(), 1);
  after(4);
  EXPECT_EQ(three->cc->text, "Nurse : Your zandrel are now fully healed!");
  after(3);
  EXPECT_EQ(three->cc->text, "");
  world.send(director, "CenterLeave");
  after(1.05f);
  EXPECT_LT(glm::distance(three->player->position(), three->centereturn->position()), 1e-3f);
}

TEST_F(EpisodeThree, PauseTwiceRestoresAndQuitLoadsTheMenu) {
  load();
  three->Pause();
  world.frame();
  EXPECT_EQ(world.timeScale(), 0.0f);
  EXPECT_FALSE(three->joystick->object().shown());
  // Pause is a toggle, and the second call restores the scale and the joystick at once, without a
  // frame in between.
  three->Pause();
  EXPECT_EQ(world.timeScale(), 1.0f);
  EXPECT_TRUE(three->joystick->object().shown());

  three->Pause();
  world.frame();
  // Sent while paused: Quit has to set the scale back to 1 itself, and the menu follows one second
  // later.
  world.send(&three->object(), "Quit");
  EXPECT_EQ(world.timeScale(), 1.0f);
  const float begun = world.time();
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 3));
  EXPECT_NEAR(world.time() - begun, 1, 0.02f);
}

}  // namespace
