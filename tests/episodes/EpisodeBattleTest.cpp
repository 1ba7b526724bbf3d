// The episode battle engine and the older episode panel and player, on a
// small arena scene of their own (not named "3").
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "episodes/BattlePanel.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/Player.h"
#include "tests/episodes/EpisodeWorld.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"

using namespace engine;

namespace {

// Drives the episode battle components on a scene written inline as JSON, with every random draw
// scripted. The fixture stores the party, loads the scene, runs a frame and hands one creature to
// each side; the tests then call the move, panel and player methods directly, with no director in
// between. Results are read back from the bar model, the creatures' health, the animator states
// and the count of draws left over. A move between these creatures takes three float draws, which
// have to be queued before the call.
const nlohmann::json kArena = nlohmann::json::parse(R"({
  "objects": [
    {"name": "Player", "tag": "Player", "components": [
      {"class": "FirstPersonController"},
      {"class": "Player", "fields": {"cam": "Player/Cam", "battle_cam": "BattleCam", "BattlePanel": "Panel",
                                     "currentQuorvetGO": "Dreltal", "bp": "Panel"}}],
     "children": [{"name": "Cam"}]},
    {"name": "BattleCam", "shown": false},
    {"name": "Dreltal", "components": [
      {"class": "CurrentHealth", "fields": {"mine": true}}, {"class": "Quorvet"}, {"class": "Animator"}]},
    {"name": "Skonden", "components": [
      {"class": "CurrentHealth"}, {"class": "EnemyQuorvet"}, {"class": "Animator"}]},
    {"name": "Battle", "components": [
      {"class": "AudioSource"},
      {"class": "MoveList", "fields": {"EnemyLevel": 3, "CurrentEnemyQuorvet": "Skonden", "bttleTxt": "Line",
                                       "EnemyMove1": "Acid", "EnemyMove3": "", "EnemyMove4": ""}},
      {"class": "MoveExecuter", "fields": {"bp": "StoryPanel", "currentEnemyAnimation": "Skonden",
                                           "Tackle": "Tackle", "Acid": "Acid", "Scratch": "Scratch"}}]},
    {"name": "StoryPanel", "shown": false, "components": [{"class": "BattlePanel_Story"}]},
    {"name": "Line", "components": [{"class": "Text"}]},
    {"name": "Panel", "components": [
      {"class": "BattlePanel", "fields": {"mL": "Battle", "fightPanel": "Panel/Moves", "myHealthTxt": "Panel/Health",
                                          "move1Txt": "Panel/Moves/One", "trainerBattle": true, "RunButton": "Panel/Run"}}],
     "children": [
      {"name": "Moves", "shown": false, "children": [{"name": "One", "components": [{"class": "Text"}]}]},
      {"name": "Health", "components": [{"class": "Text"}]},
      {"name": "Run", "components": [{"class": "Image"}, {"class": "Button"}]}]}
  ]})");

struct Arena : ::testing::Test {
  World world{episodetest::memoryStore()};
  ScriptedRandom* draws = nullptr;
  MoveList* ml = nullptr;
  MoveExecuter* E = nullptr;

  // The order matters: the script replaces the random source and the slots are stored before the
  // load, because the episode player takes its party from the store and is never told it again.
  // The pointers are looked up only after the load, since they point into the loaded scene.
  void SetUp() override {
    draws = &testsupport::scriptedRandom(world);
    EncryptedPrefs::SetString("Slot1", "Dreltal");
    EncryptedPrefs::SetString("Slot2", "Kondi");
    world.registerScene("Arena", kArena);
    world.loadScene("Arena");
    Object* battle = world.find("Battle");
    ml = battle->getComponent<MoveList>();
    E = battle->getComponent<MoveExecuter>();
    world.frame();
    E->currentAnimation = world.find("Dreltal")->getComponent<Animator>();  // as the director does
    ml->ChangeCurrentQuorvet("Dreltal", world.find("Dreltal"));
    ml->ChangeCurrentE_Quorvet("Skonden", world.find("Skonden"));
  }
  // Runs after each test, so a warning or error logged anywhere in a test fails it, apart from the
  // store notes that the helper filters out.
  void TearDown() override { EXPECT_EQ(episodetest::problems(world), ""); }
  void rolls(int n) {
    for (int i = 0; i < n; ++i) draws->pushFloat(1);
  }
};

TEST_F(Arena, SetUpAndTheMoveTable) {
  EXPECT_EQ(E->MyType, QuorvetType::Water);
  EXPECT_EQ(E->EnemyType, QuorvetType::Poison);  // from the species held before the call
  EXPECT_EQ(ml->CurrentEnemyQuorvetClass->Level, 3);
  EXPECT_GT(ml->CurrentEnemyQuorvetClass->Attack, 0);
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), ml->enemyCH->maxHealth);
  EXPECT_EQ(E->cH.get(), world.find("Dreltal")->getComponent<CurrentHealth>());

  // Three moves follow with three draws each. The pending count of 0 at the end shows that all
  // nine were taken, so a move that drew fewer would be noticed.
  rolls(3);
  E->ExecuteMove("Tackle");
  EXPECT_TRUE(E->currentAnimation->isInState("dreltal_tackle"));
  EXPECT_EQ(E->a->clip(), E->Tackle);
  EXPECT_TRUE(E->a->isPlaying());
  // The enemy's "Scratch" keeps whatever clip the source holds.
  E->a->setClip(E->Acid);
  rolls(3);
  E->EnemyExecuteMove("Scratch");
  EXPECT_EQ(E->a->clip(), E->Acid);
  // The state belongs to the move, not to the creature playing it: Skonden's animator enters a
  // state named after Sirroden.
  EXPECT_TRUE(world.find("Skonden")->getComponent<Animator>()->isInState("sirroden_scratch"));
  EXPECT_EQ(E->EnemyHitType, QuorvetType::Normal);
  rolls(3);
  E->EnemyExecuteMove("Acid");
  EXPECT_EQ(E->EnemyHitType, QuorvetType::Poison);
  EXPECT_TRUE(world.find("Skonden")->getComponent<Animator>()->isInState("skonden_acid"));
  EXPECT_EQ(draws->pending(), 0u);
}

TEST_F(Arena, OutsideTheEpisodeSceneTheEnemyNeverFaints) {
  const float before = ml->enemyCH->currentHealth;
  // With 1 left, a hit that reached the bar would show at once. The creature's own health is a
  // separate value and does drop.
  ml->Stat_.CurrentVal_E(1);
  rolls(3);
  E->ExecuteMove("Tackle");
  EXPECT_LT(ml->enemyCH->currentHealth, before);
  EXPECT_EQ(ml->Stat_.CurrentVal_E(), 1);  // the bar moves only in "3"
  EXPECT_FALSE(E->enemy_died);
}

TEST_F(Arena, AnAbsentEnemySlotIsDrawnAndRepeatsTheLastMove) {
  // This first Acid leaves a base and a hit type in the executer for the later turn to repeat.
  // EnemyMove2 is not among the scene's fields, so it holds no value, unlike slots 3 and 4, which
  // hold empty strings.
  rolls(3);
  E->EnemyExecuteMove("Acid");
  ASSERT_FALSE(ml->EnemyMove2.has_value());
  draws->pushInt(4);  // the first draw over 1 .. 4
  draws->pushInt(2);  // slots 3 and 4 are empty: a draw over 1 .. 2
  rolls(3);
  // Read after the first Acid, so the drop checked below comes from the repeated move alone.
  const float health = ml->cH->currentHealth;
  ml->EnemyUseMove();
  EXPECT_EQ(ml->bttleTxt->text, "Enemy used ");
  EXPECT_EQ(E->EnemyBase, 40);
  EXPECT_EQ(E->EnemyHitType, QuorvetType::Poison);
  EXPECT_LT(ml->cH->currentHealth, health);
  EXPECT_EQ(draws->pending(), 0u);
}

TEST_F(Arena, OldPanelShowsTheBarModelAndPassesMoves) {
  Object* panel = world.find("Panel");
  auto* old = panel->getComponent<BattlePanel>();
  EXPECT_FALSE(old->RunButton->interactable);
  world.frame();
  EXPECT_EQ(panel->child("Health")->getComponent<Text>()->text, "19/19");
  // The label prints the bar model's value without padding: 12.5 becomes "12.5/19", while whole
  // numbers show no decimals.
  ml->Stat_.CurrentVal(12.5f);
  world.frame();
  EXPECT_EQ(panel->child("Health")->getComponent<Text>()->text, "12.5/19");
  ml->Move1 = "Tackle";
  // No frame runs between setting Move1 and reading the label, so opening the panel is what fills
  // it in. The same method closes the panel on the second call.
  old->FightOpen();
  EXPECT_TRUE(panel->child("Moves")->shown());
  EXPECT_EQ(old->move1Txt->text, "Tackle");
  old->FightOpen();
  EXPECT_FALSE(panel->child("Moves")->shown());
  rolls(3);
  old->Fight(1);
  EXPECT_EQ(ml->bttleTxt->text, "You used Tackle");
  EXPECT_LT(ml->enemyCH->currentHealth, ml->enemyCH->maxHealth);
}

TEST_F(Arena, EpisodePlayer) {
  auto* p = world.find("Player")->getComponent<Player>();
  EXPECT_EQ(p->Slot1, "Dreltal");
  EXPECT_EQ(p->Slot2, "Kondi");
  EXPECT_EQ(p->Slot3, "");
  // Slot numbers outside the party are ignored: neither 0 nor 7 may overwrite the first slot.
  for (int slot : {0, 7}) p->RecieveQuorvet(slot, "Faba");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Dreltal");
  p->RecieveQuorvet(3, "Faba");
  EXPECT_EQ(p->Slot3, "Faba");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot3"), "Faba");

  // Battle removes the player tag, swaps the cameras and turns the walking controller off;
  // ReturnFromBattle has to restore both the tag and the controller, or the player could not go on
  // walking.
  p->Battle();
  EXPECT_EQ(p->object().tag(), "Untagged");
  EXPECT_FALSE(p->cam->shown());
  EXPECT_TRUE(p->battle_cam->shown());
  EXPECT_FALSE(p->FP->enabled());
  p->ReturnFromBattle();
  EXPECT_EQ(p->object().tag(), "Player");
  EXPECT_TRUE(p->FP->enabled());
  EXPECT_FALSE(world.find("Panel"));

  p->ChangeCurrentQuorvet("Dreltal", world.find("Dreltal"));
  EXPECT_EQ(p->myCurrent_damage, 7);
  p->Exceptionn();
  // The stored keys are built from the species name, here "Dreltal" followed by "Level" or
  // "Health", and the health written is the full maximum.
  EXPECT_EQ(EncryptedPrefs::GetInt("DreltalLevel"), 6);
  EXPECT_EQ(EncryptedPrefs::GetFloat("DreltalHealth"), p->currentQuorvetClass->maxHealth);
}

}  // namespace
