// One player action a turn, in the first chapter from its scene file: a
// player who presses as fast as the panel lets them never gets the panel (and
// with it a second move) while the enemy's turn is still running.
#include <gtest/gtest.h>

#include <string>

#include "StoryDriver.h"

namespace {

class BattleTurns : public storytest::StoryTest {
 protected:
  BattleTurns() : StoryTest("turns", 4) {}

  engine::Button* pressable(const std::string& path) {
    engine::Object* o = s.object(path);
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && b->interactable && o->shownInHierarchy() ? b : nullptr;
  }
  // Presses Move1 on the first frame it can be pressed, to the battle's end;
  // fails at any frame on which it could be pressed while a turn runs.
  void mashMove1() {
    int turns = 0;
    ASSERT_TRUE(s.runUntil([&] {
      if (!s.inBattle()) return true;
      if (engine::Button* move = pressable("Canvas/BattlePanel/Move1")) {
        EXPECT_FALSE(s.hub()->ML->enemyAttack) << "Move1 offered during the enemy's turn, after turn " << turns;
        if (s.hub()->ML->enemyAttack) return true;
        move->click();
        ++turns;
      }
      return false;
    }, 300)) << log();
    EXPECT_GT(turns, 0);
  }
};

TEST_F(BattleTurns, ATrainerBattleOffersOneMoveATurnFromItsFirstFrame) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 9);
  s.world().loadScene("Outside");
  s.runFor(1.5);
  s.teleport({0, 0, 84});
  ASSERT_TRUE(s.walkTo({0, 0, 96}, 0.8f, 40, [&] { return s.hub()->trainerBattle; })) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.inBattle(); }, 10)) << log();
  mashMove1();
  EXPECT_EQ(Prefs::GetInt("BugCatcherTomBeat"), 1) << log();
}

// The lead is stored as fainted: the battle opens with the first creature of
// the party that can fight, and every turn offers one move.
TEST_F(BattleTurns, ALeadStoredAsFaintedStandsDownForTheNextThatCanFight) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetString("Slot2", "Dreltal");
  EncryptedPrefs::SetInt("ZadeshishLevel", 9);
  EncryptedPrefs::SetInt("DreltalLevel", 9);
  EncryptedPrefs::SetFloat("ZadeshishHealth", CurrentHealth::FaintedHealth);
  s.world().loadScene("Outside");
  s.runFor(1.5);
  s.teleport(s.object("Tessomb/StarterGrass")->position());
  ASSERT_TRUE(s.runUntil([&] { return s.inBattle() && s.panelUp(); }, 30)) << log();
  EXPECT_EQ(s.hub()->currentQuorvet, "Dreltal");
  EXPECT_TRUE(s.hub()->currentQuorvetGO->shownInHierarchy());
  EXPECT_FALSE(s.shown("Canvas/BattlePanel/QuorvetPanel"));
  mashMove1();
}

}  // namespace
