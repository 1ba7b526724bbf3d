// The resolution every battle resolver shares: the four damage operations and
// the move step's choice among them, the bar and health a hit writes, the
// faint test on the bar, the hit blink and the faint.
#include "battle/BattleResolution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using QT = QuorvetType;

namespace {

struct Landed {
  HitTarget target;
  float damage;
};

// A resolver with nothing but the shared steps: it records what its health
// step receives.
class TestResolver : public HitDealer {
 public:
  TestResolver(const Quorvet& me, const EnemyQuorvet& enemy, Random& random)
      : me_(me), enemy_(enemy), random_(random) {}
  int enemyLevel = 0, base = 0, enemyBase = 0;
  QT myType = QT::None, myType2 = QT::None, enemyType = QT::None, enemyType2 = QT::None;
  std::vector<Landed> landed;

 protected:
  Duel duel() const override {
    return {me_, enemy_, enemyLevel, base, enemyBase, myType, myType2, enemyType, enemyType2, random_};
  }
  void landHit(HitTarget target, float damage) override { landed.push_back({target, damage}); }

 private:
  const Quorvet& me_;
  const EnemyQuorvet& enemy_;
  Random& random_;
};

struct Resolution : testsupport::WorldTest {
  ScriptedRandom& random = testsupport::scriptedRandom(world);
  Object* deadSpot = world.createObject("DeadSpot");

  // A creature model with a body, at full health.
  CurrentHealth* model(const std::string& name, bool mine, float health) {
    Object* o = world.createObject(name, nullptr, false);
    world.createObject("Body", o);
    auto* h = o->addComponent<CurrentHealth>();
    h->mine = mine;
    h->maxHealth = health;
    h->DeadSpot.reset(deadSpot);
    o->show();
    return h;
  }
  void draws(int n, float value = 1) {
    for (int i = 0; i < n; ++i) random.pushFloat(value);
  }
};

TEST_F(Resolution, EachOperationReadsItsDirectionAndChart) {
  Object* holder = world.createObject("Records");
  auto* me = holder->addComponent<Quorvet>();
  auto* enemy = holder->addComponent<EnemyQuorvet>();
  // The player's hit: L 20, A = D = 10, power 50: base damage 12. The enemy's:
  // the turn engine's level 120 (the record's is never read), A = D = 7,
  // power 40: base damage 42.
  me->Level = 20;
  me->Attack = 10;
  me->Defense = 7;
  enemy->Level = 3;
  enemy->Attack = 7;
  enemy->Defense = 10;
  TestResolver r(*me, *enemy, random);
  r.enemyLevel = 120;
  r.base = 50;
  r.enemyBase = 40;

  using Op = void (HitDealer::*)(QT);
  struct Case {
    const char* what;
    Op op;
    QT attack, first, second;
    int draws;
    std::optional<Landed> landed;
  };
  const Case cases[] = {
      {"player's single, neutral", &HitDealer::EnemyDealDamage, QT::Fire, QT::Normal, QT::None, 3,
       Landed{HitTarget::Enemy, 12}},
      {"player's single, double", &HitDealer::EnemyDealDamage, QT::Fighting, QT::Normal, QT::None, 3,
       Landed{HitTarget::Enemy, 24}},
      {"player's dual, four times", &HitDealer::EnemyDealDualDamage, QT::Fire, QT::Bug, QT::Grass, 5,
       Landed{HitTarget::Enemy, 48}},
      {"player's single, no effect", &HitDealer::EnemyDealDamage, QT::Normal, QT::Ghost, QT::None, 3, {}},
      {"player's dual, reversed pair", &HitDealer::EnemyDealDualDamage, QT::Fire, QT::Grass, QT::Bug, 5, {}},
      {"enemy's single, neutral", &HitDealer::DealDamage, QT::Normal, QT::Fire, QT::None, 3,
       Landed{HitTarget::Me, 42}},
      {"enemy's single, halved", &HitDealer::DealDamage, QT::Rock, QT::Fighting, QT::None, 3,
       Landed{HitTarget::Me, 21}},
      {"enemy's dual, None counts as 1", &HitDealer::DealDualDamage, QT::None, QT::Fire, QT::Flying, 5,
       Landed{HitTarget::Me, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool onEnemy = c.op == &HitDealer::EnemyDealDamage || c.op == &HitDealer::EnemyDealDualDamage;
    // The defender's types; the other side's are set so that reading them would show.
    (onEnemy ? r.enemyType : r.myType) = c.first;
    (onEnemy ? r.enemyType2 : r.myType2) = c.second;
    (onEnemy ? r.myType : r.enemyType) = QT::Ghost;
    (onEnemy ? r.myType2 : r.enemyType2) = QT::None;
    r.landed.clear();
    draws(c.draws);
    (r.*c.op)(c.attack);
    EXPECT_EQ(random.pending(), 0u);
    ASSERT_EQ(r.landed.size(), c.landed ? 1u : 0u);
    if (c.landed) {
      EXPECT_EQ(r.landed[0].target, c.landed->target);
      EXPECT_EQ(r.landed[0].damage, c.landed->damage);
    }
  }
}

TEST_F(Resolution, TheMoveStepTakesTheDualChartForASecondType) {
  Object* holder = world.createObject("Records");
  auto* me = holder->addComponent<Quorvet>();
  auto* enemy = holder->addComponent<EnemyQuorvet>();
  me->Level = enemy->Level = 20;
  me->Attack = me->Defense = enemy->Attack = enemy->Defense = 10;
  TestResolver r(*me, *enemy, random);
  r.enemyLevel = 20;
  r.base = r.enemyBase = 50;

  // Fire + Flying resists Fire (a dual entry), a lone Fire as well (single):
  // the draws made tell the chart.
  r.enemyType = QT::Fire;
  r.enemyType2 = QT::Flying;
  draws(5);
  r.dealOn(HitTarget::Enemy, QT::Water);  // Water on Fire + Flying: 2
  EXPECT_EQ(random.pending(), 0u);
  r.myType = QT::Fire;
  draws(3);
  r.dealOn(HitTarget::Me, QT::Water);  // Water on Fire: 2
  EXPECT_EQ(random.pending(), 0u);
  ASSERT_EQ(r.landed.size(), 2u);
  EXPECT_EQ(r.landed[0].target, HitTarget::Enemy);
  EXPECT_EQ(r.landed[1].target, HitTarget::Me);
  EXPECT_EQ(r.landed[0].damage, 24);
  EXPECT_EQ(r.landed[1].damage, 24);
}

TEST_F(Resolution, HealthStepsWriteTheBarAndTheCreature) {
  struct Case {
    HitTarget target;
    HealthAction action;
    float amount;
    float bar, barE, mine, theirs;
    float stored;  // the player's creature's stored health
  };
  // Each case from both bars and both creatures at 30 of 40.
  const Case cases[] = {
      {HitTarget::Me, HealthAction::Subtract, 15, 15, 30, 15, 30, 15},
      {HitTarget::Enemy, HealthAction::Subtract, 15, 30, 15, 30, 15, 30},
      {HitTarget::Me, HealthAction::Add, 5, 35, 30, 30, 30, 30},
      {HitTarget::Enemy, HealthAction::Add, 5, 30, 35, 30, 30, 30},
      {HitTarget::Me, HealthAction::Add, 15, 40, 30, 30, 30, 30},
      {HitTarget::Me, HealthAction::Subtract, 30, 0, 30, 0, 30, CurrentHealth::FaintedHealth},
      {HitTarget::Me, HealthAction::Subtract, 45, 0, 30, -15, 30, CurrentHealth::FaintedHealth},
      {HitTarget::Enemy, HealthAction::Subtract, 30, 30, 0, 30, 0, 30},
      {HitTarget::Enemy, HealthAction::Subtract, 45, 30, 0, 30, -15, 30},
  };
  CurrentHealth* mine = model("Zadeshish", true, 40);
  CurrentHealth* theirs = model("Sirroden", false, 40);
  Ref<CurrentHealth> me(mine), enemy(theirs);
  Stat bars;
  const BattleHealth health{bars, me, enemy};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target == HitTarget::Me ? "Me " : "Enemy ") +
                 (c.action == HealthAction::Subtract ? "Subtract " : "Add ") + std::to_string(c.amount));
    bars.CH(40);
    bars.CH_E(40);
    bars.CurrentVal(30);
    bars.CurrentVal_E(30);
    mine->currentHealth = theirs->currentHealth = 30;
    EncryptedPrefs::SetFloat("ZadeshishHealth", 30);
    health.apply(c.target, c.action, c.amount);
    EXPECT_EQ(bars.CurrentVal(), c.bar);
    EXPECT_EQ(bars.CurrentVal_E(), c.barE);
    EXPECT_EQ(mine->currentHealth, c.mine);
    EXPECT_EQ(theirs->currentHealth, c.theirs);
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), c.stored);
    EXPECT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), 0);  // nothing stored for the enemy
    // The faint test: at 0 the side has fainted and its flag stays; else it may act again.
    bool meActs = false, enemyActs = false;
    EXPECT_EQ(health.checkFaint(HitTarget::Me, meActs), c.bar <= 0);
    EXPECT_EQ(health.checkFaint(HitTarget::Enemy, enemyActs), c.barE <= 0);
    EXPECT_EQ(meActs, c.bar > 0);
    EXPECT_EQ(enemyActs, c.barE > 0);
  }

  // The faint test reads the bar, not the creature's health.
  bars.CurrentVal_E(10);
  theirs->currentHealth = 0;
  bool acts = false;
  EXPECT_FALSE(health.checkFaint(HitTarget::Enemy, acts));
  EXPECT_TRUE(acts);
}

TEST_F(Resolution, BlinkAndFaintReachOnlyTheTarget) {
  CurrentHealth* mine = model("Zadeshish", true, 40);
  CurrentHealth* theirs = model("Sirroden", false, 40);
  Ref<CurrentHealth> me(mine), enemy(theirs);
  Stat bars;
  const BattleHealth health{bars, me, enemy};
  Object* myBody = mine->object().child("Body");
  Object* theirBody = theirs->object().child("Body");

  health.blink(HitTarget::Enemy);
  seconds(0.22);
  EXPECT_FALSE(theirBody->shown());
  EXPECT_TRUE(myBody->shown());
  seconds(1.5);
  EXPECT_TRUE(theirBody->shown());

  bool fainted = false, mayAct = true;
  health.faint(HitTarget::Me, fainted, mayAct);
  EXPECT_TRUE(fainted);
  EXPECT_FALSE(mayAct);
  seconds(1.02);  // "W" with 1 s
  EXPECT_TRUE(mine->dead);
  EXPECT_FALSE(theirs->dead);
}

// A resolver's unset health component is reported as the resolver's own
// field, not as a copy made on the way.
TEST_F(Resolution, AnUnsetHealthComponentIsTheResolversHandle) {
  Ref<CurrentHealth> me, enemy;
  Stat bars;
  const BattleHealth health{bars, me, enemy};
  try {
    health.lowerHealth(HitTarget::Me, 1);
    FAIL() << "no UnsetReference";
  } catch (const UnsetReference& e) {
    EXPECT_EQ(e.handle(), &me);
  }
}

}  // namespace
