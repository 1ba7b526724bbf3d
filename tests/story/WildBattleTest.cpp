// The first chapter played end to end: walk into the grass, fight the wild
// creature with the move buttons until it faints, and come back to the
// overworld with the experience stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/MemoryStore.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Widgets.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

namespace {

std::string logText(engine::World& world) {
  std::string out;
  for (const engine::LogLine& l : world.log().lines())
    out += "[" + std::to_string(l.frame) + "] " + engine::toString(l.level) + ": " + l.text + "\n";
  return out;
}

struct WildBattle : ::testing::Test {
  engine::World world = [] {
    engine::WorldOptions o;
    o.store = std::make_unique<engine::MemoryStore>();
    return engine::World(std::move(o));
  }();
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
};

TEST_F(WildBattle, WalkIntoGrassWinAndReturn) {
  auto& input = world.module<engine::InputModule>();
  engine::Object& player = hub->object();
  const float startZ = player.position().z;

  // Walk forward into the zone, then stand still in it.
  input.setJoystick("Movement", {0, 1});
  ASSERT_TRUE(runUntil([&] { return player.position().z >= 5.5f; }, 5)) << "player at z " << player.position().z
                                                                          << " from " << startZ << "\n"
                                                                          << logText(world);
  input.setJoystick("Movement", {0, 0});

  ASSERT_TRUE(runUntil([&] { return hub->wildQuorvetBattle && panelShown(); }, 15))
      << "no battle panel; encounter time " << hub->encounterTime << "\n"
      << logText(world);
  EXPECT_EQ(hub->ML->CurrentEnemyQuorvet, "Quarox");
  EXPECT_FALSE(hub->FP->enabled());

  const int levelBefore = EncryptedPrefs::GetInt("ZadeshishLevel");
  const float xpBefore = EncryptedPrefs::GetFloat("ZadeshishCURXP");
  engine::Button* fight = world.find("Move1")->getComponent<engine::Button>();
  ASSERT_NE(fight, nullptr);
  int turns = 0;
  while (!hub->E->enemy_died && turns < 30) {
    ASSERT_TRUE(runUntil([&] { return panelShown() || hub->E->enemy_died; }, 10))
        << "panel did not come back after turn " << turns << "\n"
        << logText(world);
    if (hub->E->enemy_died) break;
    ASSERT_FALSE(hub->E->died) << logText(world);
    fight->click();
    world.frame();
    ++turns;
  }
  ASSERT_TRUE(hub->E->enemy_died) << "enemy still standing after " << turns << " turns\n" << logText(world);

  // The won battle ends through the escape sequence back to the overworld.
  ASSERT_TRUE(runUntil([&] { return hub->canEncounter && hub->FP->enabled(); }, 20))
      << "still in battle\n"
      << logText(world);
  EXPECT_FALSE(hub->M->PH->object().shown());
  EXPECT_TRUE(hub->cam->shown());
  EXPECT_FALSE(panelShown());

  const bool gained = EncryptedPrefs::GetInt("ZadeshishLevel") > levelBefore ||
                      EncryptedPrefs::GetFloat("ZadeshishCURXP") > xpBefore;
  EXPECT_TRUE(gained) << "level " << EncryptedPrefs::GetInt("ZadeshishLevel") << " xp "
                      << EncryptedPrefs::GetFloat("ZadeshishCURXP") << "\n"
                      << logText(world);
  EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0) << logText(world);
  if (getenv("QUORVET_E2E_LOG")) std::printf("%d turns, t=%.2f\n%s", turns, world.time(), logText(world).c_str());
}

}  // namespace
