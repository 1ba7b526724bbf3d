/*
 * Shows enemy models, has the shared QuorvetStats object set them up by message, and reads the
 * figures back from the model and its CurrentHealth. Creation waits for the first showing, so
 * whatever is added or set before show() is in place when it runs.
 */
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/QuorvetStats.h"

using namespace engine;

namespace {

struct Enemy : creaturetest::CreatureWorld {
  EnemyQuorvet* model(const std::string& name, bool withHealth = true) {
    Object* o = hidden(name);
    if (withHealth) o->addComponent<CurrentHealth>();
    auto* e = o->addComponent<EnemyQuorvet>();
    o->show();
    return e;
  }
  // Level goes in before the message because the stats depend on it. The result counts the
  // receivers: 1 for Zadeshish, 0 for Julil.
  int setUp(EnemyQuorvet* e, const std::string& species, int level) {
    e->Level = level;
    return world.send(&QuorvetStats::Instance()->object(), "X" + species + "Stats", static_cast<Component*>(e));
  }
  int debugLines() { return world.log().count(LogLevel::Info, "ch missing, d = "); }
};

TEST_F(Enemy, SetUpFillsStatsAndRestoresFullHealth) {
  EnemyQuorvet* e = model("Zadeshish");
  EXPECT_EQ(e->thisName, "Zadeshish");
  EXPECT_EQ(e->DamageReturn(), 5);
  e->CH->currentHealth = 3;
  ASSERT_EQ(setUp(e, "Zadeshish", 5), 1);
  EXPECT_EQ(e->Attack, 9);
  EXPECT_EQ(e->Defense, 9);
  EXPECT_EQ(e->maxHealth, 19);
  EXPECT_EQ(e->CH->maxHealth, 19);
  EXPECT_EQ(e->CH->currentHealth, 19);
  EXPECT_EQ(e->LevelReturn(), 5);
  EXPECT_EQ(debugLines(), 0);
}

TEST_F(Enemy, JulilIsNotAnsweredAndKeepsTheLastSetUp) {
  EnemyQuorvet* e = model("Julil");
  setUp(e, "Zadeshish", 37);
  e->CH->currentHealth = 2;
  // Level becomes 60, but no receiver answers, so the figures of level 37 stay and the health of 2
  // is not refilled.
  EXPECT_EQ(setUp(e, "Julil", 60), 0);
  EXPECT_EQ(e->Attack, 41);
  EXPECT_EQ(e->maxHealth, 80);
  EXPECT_EQ(e->CH->currentHealth, 2);
}

TEST_F(Enemy, LostHealthComponentIsLoggedOnceThenFoundAgain) {
  EnemyQuorvet* e = model("Zadeshish", false);
  // Added after the showing, so creation found no health component; the first set-up logs that,
  // then finds and fills this one.
  auto* h = e->object().addComponent<CurrentHealth>();
  setUp(e, "Zadeshish", 5);
  EXPECT_EQ(debugLines(), 1);
  EXPECT_TRUE(world.log().contains("ch missing, d = 19"));
  EXPECT_EQ(e->CH.get(), h);
  EXPECT_EQ(h->currentHealth, 19);
  setUp(e, "Zadeshish", 100);
  EXPECT_EQ(debugLines(), 1);
  EXPECT_EQ(h->currentHealth, 200);
}

TEST_F(Enemy, DamageOfZeroFromTheSceneBecomesFive) {
  auto damageAfterCreation = [&](float scene) {
    Object* o = hidden("E");
    auto* e = o->addComponent<EnemyQuorvet>();
    // Set while still hidden, so creation sees the value as it would a scene's.
    e->Damage = scene;
    o->show();
    return e->Damage;
  };
  EXPECT_EQ(damageAfterCreation(0), 5);
  EXPECT_EQ(damageAfterCreation(8), 8);
}

}  // namespace
