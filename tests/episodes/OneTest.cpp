// Episode "1" from its scene file: the opening, the rival's chase, the
// battle set-up by starter and both ends of the one-move battle.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/DamageRule.h"
#include "battle/HealthBar.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/NavMeshAgent.h"
#include "engine/ui/Widgets.h"
#include "episodes/One.h"
#include "tests/episodes/EpisodeWorld.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"

using namespace engine;
using episodetest::runUntil;

namespace {

// Plays episode "1" from its real scene file, checking the director's fields and the interface at
// measured times. Once the opening is over, the message "X" starts the rival's chase and "S"
// reports the catch, after which the battle sets itself up. From there the tests click the move
// button and follow the turn through the bars, the battle text and the stored health. Scripted
// draws have to be queued before the frame that uses them, and times are taken from the catch or
// the hit, not from the load.
constexpr float kIntro = 13.2f;  // the opening's length

// The scene is loaded by each test through load(), not in a SetUp, because the starter and any
// stored health must be in place first. Until then the director and draw pointers are null.
struct EpisodeOne : ::testing::Test {
  World world{episodetest::memoryStore()};
  One* one = nullptr;
  ScriptedRandom* draws = nullptr;

  // An empty argument means that the slot is not written at all. The plain slot goes to the
  // ordinary preferences and the story slot to the encrypted ones, so the two can disagree.
  void load(const std::string& plainSlot = "Sirroden", const std::string& storySlot = "") {
    if (!plainSlot.empty()) Prefs::SetString("Slot1", plainSlot);
    if (!storySlot.empty()) EncryptedPrefs::SetString("Slot1", storySlot);
    draws = &testsupport::scriptedRandom(world);
    world.loadScene("1");
    one = world.findComponent<One>();
    ASSERT_NE(one, nullptr);
    world.frame();
  }
  void TearDown() override { EXPECT_EQ(episodetest::problems(world), ""); }
  void after(float seconds) {
    const float end = world.time() + seconds;
    // Frame times add up with rounding, so the small tolerance keeps a sum that lands just under
    // the end from costing an extra frame. The limit, one second longer, ends the wait in any
    // case.
    runUntil(world, [&] { return world.time() >= end - 1e-4f; }, seconds + 1);
  }
  // Past the opening, the rival called and arrived at once: the battle is set up.
  void toBattle() {
    after(kIntro + 0.1f);
    world.send(&one->object(), "X");
    world.send(&one->object(), "S");
    // The battle is ready about 7 s after the catch, so a limit of 9 leaves room without hiding a
    // set-up that never comes.
    ASSERT_TRUE(runUntil(world, [&] { return one->CurrentEnemyQuorvetClass.isSet() || one->currentQuorvetClass.isSet(); }, 9));
  }
  // The frame after the click is part of the move: checks that follow see its result, and the
  // rolls for the player's hit must already be queued.
  void clickMove() {
    world.find("Canvas")->child("BattlePanel/Move1")->getComponent<Button>()->click();
    world.frame();
  }
  // The count depends on the defender: three rolls for a creature of one type, five for one of two
  // types.
  void pushRolls(int n, float roll) {
    for (int i = 0; i < n; ++i) draws->pushFloat(roll);
  }
};

TEST_F(EpisodeOne, OpeningTimeline) {
  load();
  Object* player = world.find("Player");
  EXPECT_EQ(player, nullptr);  // hidden by the opening
  // A search by name does not return a hidden object, so the player is reached through the
  // director's reference instead.
  player = one->player.get();
  EXPECT_FALSE(one->joystick->shown());
  EXPECT_FALSE(one->ai2->shown());
  // The waits add up to 2.05, 4.65, 8.25, 12.25 and 13.25 s, each landing between two changes. The
  // last two lie on either side of the opening's end at 13.2, which is why the player is still
  // hidden at one and shown at the next.
  after(2.05f);
  EXPECT_TRUE(one->Introtxt->object().shown());
  EXPECT_TRUE(one->cam1->shown());
  after(2.6f);
  EXPECT_TRUE(one->ai2->shown());
  EXPECT_EQ(&Camera::main(world)->object(), one->cam2.get());
  after(3.6f);
  EXPECT_FALSE(one->ai2->shown());
  EXPECT_EQ(&Camera::main(world)->object(), one->cam3.get());
  after(4);
  EXPECT_FALSE(player->shown());
  after(1);
  EXPECT_TRUE(player->shown());
  EXPECT_TRUE(one->joystick->shown());
  EXPECT_FALSE(one->IntroAn->shown());
  EXPECT_FALSE(one->Introtxt->object().shown());
  EXPECT_FLOAT_EQ(one->top->fadeAlpha(), 0);
  EXPECT_EQ(&Camera::main(world)->object(), player->child("PlayerCamera"));
}

TEST_F(EpisodeOne, ChaseThenTheBattleIntro) {
  load("Zadeshish");
  after(kIntro + 0.1f);
  // Walk into the rival's volume.
  auto& input = world.module<InputModule>();
  input.setJoystick("Movement", Vec2(0, 1));
  ASSERT_TRUE(runUntil(world, [&] { return one->chase; }, 3));
  // Both the taunt and the upper bound on the catch are counted from this moment.
  const float chased = world.time();
  EXPECT_TRUE(one->Dastro->shown());
  EXPECT_FALSE(one->joystick->shown());
  EXPECT_FALSE(one->rc->enabled());
  EXPECT_FALSE(one->player->getComponent<FirstPersonController>()->enabled());
  EXPECT_TRUE(one->CC->object().shown());
  auto* body = one->Dastro->getComponent<CapsuleCollider>();
  EXPECT_TRUE(body->isTrigger);
  // The rival's body starts as a trigger and turns solid about 2 s into the chase.
  after(2.05f);
  EXPECT_FALSE(body->isTrigger);
  // The rival runs to the player; its catch volume sends "S".
  ASSERT_TRUE(runUntil(world, [&] { return !one->chase; }, 6));
  const float caught = world.time();
  // The catch has to come before the 4 s taunt, otherwise the empty text checked below would prove
  // nothing about their order.
  EXPECT_LT(caught - chased, 4);
  world.frame();
  EXPECT_TRUE(one->Dastro->getComponent<NavMeshAgent>()->isStopped);
  EXPECT_TRUE(one->Dastro->getComponent<Animator>()->isInState("HumanIdle"));
  // The taunt comes 4 s after the chase began, after the catch.
  EXPECT_EQ(one->CC->text, "");
  // Waits for a fixed time since the chase, not a further delay, as the length of the run may
  // vary. The catch is seen no earlier than 2.05 s in, so the panels, 2 s after it, are not due
  // before this wait ends.
  runUntil(world, [&] { return world.time() >= chased + 4.05f; }, 5);
  EXPECT_EQ(one->CC->text, "Rival : Let's see what you got!");
  runUntil(world, [&] { return one->panels->shown(); }, 5);
  EXPECT_NEAR(world.time() - caught, 2, 0.05f);
  EXPECT_EQ(one->audio_->clip(), one->battle_);
  ASSERT_TRUE(runUntil(world, [&] { return one->bp->shown(); }, 8));
  EXPECT_NEAR(world.time() - caught, 7, 0.05f);
  EXPECT_FALSE(one->panels->shown());
  EXPECT_FALSE(one->player->shown());
  EXPECT_TRUE(one->battle->shown());
  EXPECT_EQ(one->CC->text, "");
  EXPECT_EQ(one->EnemyLevel, 5);
  EXPECT_EQ(one->CurrentEnemyQuorvet, "Sirroden");
}

TEST_F(EpisodeOne, TheRivalCounterPicksTheStarter) {
  // The first two members are what gets stored, empty meaning nothing; the other three are the
  // expected creature, rival and move.
  struct Case {
    const char* plain;
    const char* story;
    const char* mine;
    const char* rival;
    const char* move;
  };
  // The rows fix the choice of starter: a story slot wins over the plain one, as with Kondi and
  // Dreltal, and with neither stored the player gets Sirroden. The rival follows from the result:
  // Dreltal meets Sirroden, Sirroden meets Zadeshish, and Zadeshish meets Dreltal.
  const Case cases[] = {
      {"Sirroden", "", "Sirroden", "Dreltal", "Scratch"},
      {"Zadeshish", "", "Zadeshish", "Sirroden", "Tackle"},
      {"Dreltal", "", "Dreltal", "Zadeshish", "Tackle"},
      {"", "", "Sirroden", "Dreltal", "Scratch"},
      {"", "Zadeshish", "Zadeshish", "Sirroden", "Tackle"},
      {"Kondi", "Dreltal", "Dreltal", "Zadeshish", "Tackle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plain) + "/" + c.story);
    // Each row gets a world and store of its own, or the row with no slots would find the starter
    // of an earlier one.
    World w(episodetest::memoryStore());
    if (*c.plain) Prefs::SetString("Slot1", c.plain);
    if (*c.story) EncryptedPrefs::SetString("Slot1", c.story);
    w.loadScene("1");
    One* o = w.findComponent<One>();
    w.runFor(kIntro + 0.1);
    w.send(&o->object(), "X");
    w.send(&o->object(), "S");
    w.runFor(7.1);
    ASSERT_TRUE(o->bp->shown());
    EXPECT_EQ(o->currentQuorvet, c.mine);
    EXPECT_EQ(o->CurrentEnemyQuorvet, c.rival);
    EXPECT_TRUE(w.find("Battle")->child(std::string("Mine/") + c.mine)->shown());
    EXPECT_TRUE(w.find("Battle")->child(std::string("Rival/") + c.rival)->shown());
    EXPECT_EQ(o->Move1, c.move);
    EXPECT_EQ(o->EnemyMove1, std::string(c.rival) == "Sirroden" ? "Scratch" : "Tackle");
    EXPECT_EQ(o->move1Txt->text, c.move);
    EXPECT_EQ(o->CurrentEnemyQuorvetClass->Level, 5);
    // The bar must be the one under the rival model that is shown, not that of another species in
    // the scene.
    EXPECT_EQ(o->EnemyBar.get(), w.find("Battle")->child(std::string("Rival/") + c.rival + "/Label")->getComponent<HealthBar>());
    // The plain starter is only read.
    EXPECT_EQ(Prefs::GetString("Slot1"), c.plain);
    EXPECT_EQ(episodetest::problems(w), "");
  }
}

TEST_F(EpisodeOne, ATurnRunsOnTheSharedDamageRule) {
  // Stored before the load, so the creature enters the episode already hurt.
  EncryptedPrefs::SetFloat("SirrodenHealth", 15);  // a hurt story creature
  load("Sirroden");
  toBattle();
  // The bar starts full whatever the story health.
  const float myMax = one->Stat_.MaxVal();
  EXPECT_EQ(one->Stat_.CurrentVal(), myMax);
  world.find("Canvas")->child("BattlePanel/Fight")->getComponent<Button>()->click();
  world.frame();
  EXPECT_EQ(one->move1Txt->text, "Scratch");
  EXPECT_EQ(world.find("Canvas")->child("BattlePanel/Move1/Icon")->getComponent<Image>()->sprite->name, "IconNormal");

  // Expected damage is worked out from the live stats, attacker's level and attack against
  // defender's defense, so the test does not depend on the species' actual numbers.
  const HitStats mine{one->currentQuorvetClass->Level, one->currentQuorvetClass->Attack,
                      one->CurrentEnemyQuorvetClass->Defense, 40};
  const HitStats theirs{5, one->CurrentEnemyQuorvetClass->Attack, one->currentQuorvetClass->Defense, 40};
  // Sirroden against Dreltal: neutral both ways.
  ScriptedRandom neutral;
  for (int i = 0; i < 3; ++i) neutral.pushFloat(1);
  EXPECT_FLOAT_EQ(DamageRule::hit(mine, QuorvetType::Normal, QuorvetType::Water, QuorvetType::None, neutral).effectiveness, 1);
  const float enemyMax = one->Stat_.MaxVal_E();
  // The player's rolls are 0.9 and the rival's 0.95, so a hit that used the other side's draws
  // would give a different amount.
  pushRolls(3, 0.9f);
  clickMove();
  EXPECT_EQ(one->bttleTxt->text, "You used Scratch");
  EXPECT_TRUE(one->currentAnimation->isInState("sirroden_scratch"));
  EXPECT_FLOAT_EQ(one->Stat_.CurrentVal_E(), enemyMax - episodetest::normalHit(mine, QuorvetType::Water, QuorvetType::None, 0.9f));
  EXPECT_FALSE(one->bp->shown());
  // The rival's turn takes two whole-number draws. The first is 3 here and 1 in the fainting test,
  // yet both turns end in Tackle, the only move it has.
  draws->pushInt(3);
  draws->pushInt(1);
  pushRolls(3, 0.95f);
  // The rival moves after Sirroden's 1.5 s animation.
  after(1.45f);
  // At 1.45 s the bar is still untouched; 0.1 s later the animation is over and the hit has
  // landed.
  EXPECT_EQ(one->Stat_.CurrentVal(), myMax);
  after(0.1f);
  const float afterHit = myMax - episodetest::normalHit(theirs, QuorvetType::Fire, QuorvetType::None, 0.95f);
  EXPECT_FLOAT_EQ(one->Stat_.CurrentVal(), afterHit);
  EXPECT_EQ(one->bttleTxt->text, "Enemy used Tackle");
  EXPECT_TRUE(one->currentEnemyAnimation->isInState("dreltal_tackle"));
  // The hit is stored as the species' story health, from what was stored.
  EXPECT_FLOAT_EQ(one->cH->currentHealth, 15 - (myMax - afterHit));
  EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), one->cH->currentHealth);
  world.frame();
  Object* label = world.find("Battle")->child("Mine/Sirroden/Label");
  EXPECT_EQ(label->child("Health")->getComponent<Text>()->text, formatFloat(afterHit) + "/" + formatFloat(myMax));
  EXPECT_EQ(label->child("Level")->getComponent<Text>()->text, " Lvl : 5");
  after(2);
  EXPECT_TRUE(one->bp->shown());
  EXPECT_EQ(one->bttleTxt->text, "");
  EXPECT_EQ(draws->pending(), 0u);
}

TEST_F(EpisodeOne, TheRivalFaints) {
  load("Dreltal");
  toBattle();
  const float xp = one->currentQuorvetClass->curXP;
  // With 1 left in the bar the next hit is enough, and the faint is flagged within the click's own
  // frame.
  one->Stat_.CurrentVal_E(1);
  pushRolls(5, 1);  // Zadeshish has two types: the dual chart draws five
  draws->pushInt(2);  // the rival's turn still draws its slot, then sees the faint
  draws->pushInt(1);
  clickMove();
  const float hit = world.time();
  EXPECT_TRUE(one->enemy_died);
  // The closing line comes 2 s after the hit: at 1.9 s the move text still stands, at 2.05 it has
  // been replaced.
  after(1.9f);
  EXPECT_EQ(one->bttleTxt->text, "You used Tackle");
  after(0.15f);
  Text* xpText = world.find("Battle")->child("Mine/Dreltal/Label/XP")->getComponent<Text>();
  EXPECT_TRUE(xpText->object().shown());
  EXPECT_EQ(xpText->text, "+210");
  EXPECT_EQ(one->bttleTxt->text, "Rival : Hmph! You wont be lucky next time...");
  EXPECT_EQ(one->currentQuorvetClass->curXP, xp);  // shown, not awarded
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 6));
  EXPECT_NEAR(world.time() - hit, 6, 0.05f);
}

TEST_F(EpisodeOne, ThePlayersCreatureFaintsAtTheEndOfTheRivalsTurn) {
  load("Sirroden");
  toBattle();
  // The bar and the creature's health are separate values, so both are lowered: one has to reach
  // 0, the other to be stored as fainted.
  one->Stat_.CurrentVal(1);
  one->cH->currentHealth = 1;
  // Both sides' rolls are queued before the click, since the wait below runs straight through the
  // player's move and into the rival's.
  pushRolls(3, 1);
  draws->pushInt(1);
  draws->pushInt(1);
  pushRolls(3, 1);
  clickMove();
  runUntil(world, [&] { return one->bttleTxt->text == "Enemy used Tackle"; }, 3);
  const float hit = world.time();
  EXPECT_FLOAT_EQ(one->Stat_.CurrentVal(), 0);
  // An empty bar does not end the battle by itself; the flag follows 2 s later, when the rival's
  // turn is over.
  EXPECT_FALSE(one->died);
  EXPECT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), CurrentHealth::FaintedHealth);
  ASSERT_TRUE(runUntil(world, [&] { return one->died; }, 3));
  EXPECT_NEAR(world.time() - hit, 2, 0.02f);
  // The flag is seen one frame before the text it leads to, so a frame must pass first. The menu
  // then follows 4 s after the taunt, about 6 s after the hit, as when the rival loses.
  world.frame();
  EXPECT_EQ(one->bttleTxt->text, "Rival : Hah! You're no competition...");
  EXPECT_FALSE(one->bp->shown());
  const float taunt = world.time();
  ASSERT_TRUE(runUntil(world, [&] { return world.activeSceneName() == "Menu"; }, 6));
  EXPECT_NEAR(world.time() - taunt, 4, 0.05f);
}

// A scene that leaves a battle model unset: the set-up stops with the field
// named in the log, and the episode goes on running frames.
TEST(EpisodeOneScene, AnUnsetBattleModelIsLoggedWithItsField) {
  for (const char* field : {"sirroden", "e_dreltal"}) {  // the Sirroden starter meets the rival's Dreltal
    SCOPED_TRACE(field);
    World w(episodetest::memoryStore());
    Prefs::SetString("Slot1", "Sirroden");
    nlohmann::json scene = SceneLoader::readFile(w.contentDir() + "/scenes/1.json", "scene");
    for (auto& o : scene["objects"])
      if (o["name"] == "Director")
        for (auto& c : o["components"])
          if (c["class"] == "One") c["fields"].erase(field);
    // Registering the edited copy under the name "1" makes the load below use it in place of the
    // scene file, in this world only.
    w.registerScene("1", scene);
    w.loadScene("1");
    One* o = w.findComponent<One>();
    ASSERT_NE(o, nullptr);
    w.runFor(kIntro + 0.1);
    w.send(&o->object(), "X");
    w.send(&o->object(), "S");
    w.runFor(7.1);
    const std::string named = std::string("unset reference to Object, read through field \"") + field + "\" of Director (One)";
    // The first count asks for the exact message and the second for no other error, so the set-up
    // must stop at the first unset model and not run on into further failures.
    EXPECT_EQ(w.log().count(LogLevel::Error, named), 1) << episodetest::problems(w);
    EXPECT_EQ(w.log().count(LogLevel::Error), 1) << episodetest::problems(w);
    w.runFor(1);
  }
}

}  // namespace
