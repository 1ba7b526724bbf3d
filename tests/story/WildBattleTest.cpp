// The first chapter played end to end from its scene file: walk into the
// grass, fight the wild creature with the move buttons until one side faints,
// and come back to the overworld; then do it again, lose, come back through
// the chapter's reload, and win once more.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/BattlePanel_Story.h"
#include "battle/Biomes.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Widgets.h"
#include "screens/PanelSync.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace {

std::string logText(engine::World& world) {
  std::string out;
  for (const engine::LogLine& l : world.log().lines())
    out += "[" + std::to_string(l.frame) + "] " + engine::toString(l.level) + ": " + l.text + "\n";
  return out;
}

enum class Outcome { Won, Lost };

struct WildBattle : ::testing::Test {
  engine::World world{testsupport::memoryStore()};
  Player_Story* hub = nullptr;

  void SetUp() override {
    world.setRandom(std::make_unique<engine::GeneratorRandom>(7));
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 8);
    world.loadScene("Outside");
    hub = world.findComponent<Player_Story>();
    ASSERT_NE(hub, nullptr);
  }

  // Runs frames until the condition holds or the simulated seconds run out.
  template <class Fn>
  bool runUntil(Fn done, double seconds) {
    const double end = world.time() + seconds;
    while (!done()) {
      if (world.time() > end) return false;
      world.frame();
    }
    return true;
  }

  bool panelShown() const { return hub->bp->object().shownInHierarchy(); }
  bool inOverworld() const { return hub->canEncounter && hub->FP->enabled(); }

  // Walks forward from the spawn into the grass zone and stands still there.
  void walkIntoGrass() {
    auto& input = world.module<engine::InputModule>();
    engine::Object& player = hub->object();
    input.setJoystick("Movement", {0, 1});
    ASSERT_TRUE(runUntil([&] { return player.position().z >= 5.5f; }, 5))
        << "player at z " << player.position().z << "\n"
        << logText(world);
    input.setJoystick("Movement", {0, 0});
  }

  void waitForBattle() {
    ASSERT_TRUE(runUntil([&] { return !hub->canEncounter && panelShown(); }, 15))
        << "no battle panel; encounter time " << hub->encounterTime << "\n"
        << logText(world);
    EXPECT_EQ(hub->ML->CurrentEnemyQuorvet, "Quarox");
    EXPECT_FALSE(hub->FP->enabled());
  }

  // Presses `act` on every turn until one side faints; the panel must come
  // back after every turn that leaves both standing.
  template <class Act>
  Outcome fight(Act act) {
    for (int turn = 0; turn < 30; ++turn) {
      const bool back = runUntil([&] { return panelShown() || hub->E->enemy_died || hub->E->died; }, 10);
      EXPECT_TRUE(back) << "the panel did not come back after turn " << turn << "\n" << logText(world);
      if (!back || hub->E->enemy_died) return Outcome::Won;
      if (hub->E->died) return Outcome::Lost;
      act();
      const bool taken = runUntil([&] { return !panelShown(); }, 2);
      EXPECT_TRUE(taken) << "turn " << turn << " was not taken\n" << logText(world);
      if (!taken) return Outcome::Won;
    }
    ADD_FAILURE() << "both still standing after 30 turns\n" << logText(world);
    return Outcome::Won;
  }

  Outcome fightWithMove1() {
    engine::Button* move1 = world.find("Move1")->getComponent<engine::Button>();
    return fight([&] { move1->click(); });
  }

  // Back in the overworld after a won battle: mover on, arena and backdrop
  // gone, the party panel shown and the battle flags clear for the next one.
  void expectBackInOverworld(const char* which) {
    SCOPED_TRACE(which);
    ASSERT_TRUE(runUntil([&] { return inOverworld(); }, 20)) << "still in battle\n" << logText(world);
    EXPECT_FALSE(hub->M->PH->object().shown());
    EXPECT_TRUE(hub->cam->shown());
    EXPECT_TRUE(hub->ui->regScreen->shown());
    EXPECT_TRUE(hub->ps->object().shownInHierarchy());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(hub->E->enemy_died);
    EXPECT_EQ(world.find("GrassBattle"), nullptr) << "a backdrop was left behind";
  }
};

TEST_F(WildBattle, WalkIntoGrassWinAndReturn) {
  walkIntoGrass();
  waitForBattle();
  const int levelBefore = EncryptedPrefs::GetInt("ZadeshishLevel");
  const float xpBefore = EncryptedPrefs::GetFloat("ZadeshishCURXP");
  EXPECT_EQ(fightWithMove1(), Outcome::Won);
  expectBackInOverworld("first win");

  const bool gained = EncryptedPrefs::GetInt("ZadeshishLevel") > levelBefore ||
                      EncryptedPrefs::GetFloat("ZadeshishCURXP") > xpBefore;
  EXPECT_TRUE(gained) << "level " << EncryptedPrefs::GetInt("ZadeshishLevel") << " xp "
                      << EncryptedPrefs::GetFloat("ZadeshishCURXP") << "\n"
                      << logText(world);
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0) << logText(world);
  if (getenv("QUORVET_E2E_LOG")) std::printf("t=%.2f\n%s", world.time(), logText(world).c_str());
}

// Two wins, a loss with the chapter's reload, and a win after it: every battle
// gives the turn back, and every return leaves the chapter ready for the next.
TEST_F(WildBattle, BattlesInARowWithALossAndReload) {
  walkIntoGrass();
  waitForBattle();
  ASSERT_EQ(fightWithMove1(), Outcome::Won);
  expectBackInOverworld("first win");

  // Still standing in the grass: the timer runs again from 7 s.
  waitForBattle();
  ASSERT_EQ(fightWithMove1(), Outcome::Won);
  expectBackInOverworld("second win");

  // One hit point left: a first move (an enemy that fainted before answers
  // only once it has been hit), then balls, until the enemy's answer faints
  // the only creature and the battle is lost.
  EncryptedPrefs::SetFloat("ZadeshishHealth", 1);
  waitForBattle();
  engine::Button* move1 = world.find("Move1")->getComponent<engine::Button>();
  bool hit = false;
  const Outcome third = fight([&] {
    if (!hit) move1->click();
    else hub->bp->UseBall("Ball");
    hit = true;
  });
  ASSERT_EQ(third, Outcome::Lost);
  ASSERT_TRUE(runUntil([&] { return world.findComponent<Player_Story>() != hub; }, 10))
      << "the lost battle did not reload the chapter\n"
      << logText(world);
  hub = world.findComponent<Player_Story>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(world.activeSceneName(), "Outside");
  world.frame();
  EXPECT_GT(EncryptedPrefs::GetFloat("ZadeshishHealth"), 1) << "the blackout heal did not run";
  EXPECT_TRUE(inOverworld());

  walkIntoGrass();
  waitForBattle();
  ASSERT_EQ(fightWithMove1(), Outcome::Won);
  expectBackInOverworld("win after the reload");
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0) << logText(world);
}

}  // namespace
