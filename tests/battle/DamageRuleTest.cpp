/*
 * Pins down how a hit's damage is worked out: a base from level, attack, defence and power, scaled
 * by a random factor from 0.85 to 1 and by the type effectiveness, then rounded. The base is
 * tested alone, then hits on one type and on two, with hit() choosing between those by the second
 * type. Draws come from a queue, either the recorder defined here or the engine's scripted one, so
 * a test knows which draw went into a result. Their order and number are part of the rule: three
 * for a single defender, five for a dual one.
 */
#include "battle/DamageRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace {

using QT = QuorvetType;

// Answers every float draw with the next queued value and records the range asked for.
class RecordingRandom : public engine::Random {
 public:
  explicit RecordingRandom(std::vector<float> answers) : answers_(std::move(answers)) {}
  float rangeFloat(float a, float b) override {
    ranges.emplace_back(a, b);
    // The checked at() throws once the queue is used up, so a draw too many fails the test instead
    // of reading past the end.
    return answers_.at(static_cast<size_t>(calls_++));
  }
  // Damage is rolled with float draws only; an integer draw ends the test with an exception.
  int rangeInt(int, int) override { throw std::logic_error("no int draw expected"); }
  std::vector<std::pair<float, float>> ranges;

 private:
  std::vector<float> answers_;
};

// L 20, A = D = 10, P 50: base damage 12.
constexpr HitStats kExample{20, 10, 10, 50};
// L 120 makes (2L + 10) / 250 exactly 1, so the base damage is 2 + P.
HitStats basePlus2(int power) { return {120, 7, 7, power}; }

// Gives the same value to all three draws, so the result does not depend on which of them the
// effectiveness picks.
HitResult singleWithDraws(const HitStats& s, QT attack, QT defender, float draw) {
  RecordingRandom r({draw, draw, draw});
  return DamageRule::single(s, attack, defender, r);
}

TEST(DamageRule, BaseDamageFollowsTheFormula) {
  // (2 * 20 + 10) / 250 = 0.2, times 10 / 10, times 50 is 10, and the flat 2 makes 12.
  EXPECT_EQ(DamageRule::baseDamage(kExample), 12.0f);
  EXPECT_EQ(DamageRule::baseDamage(basePlus2(100)), 102.0f);
  // Power 0 cancels the product whatever the stats are, which leaves the flat 2 as the smallest
  // base here.
  EXPECT_EQ(DamageRule::baseDamage({5, 3, 10, 0}), 2.0f);
  // (2*7+10)/250 * (13/9) * 40 + 2, step by step in single precision
  float x = 24.0f / 250.0f;
  // The comparison below is exact, so the order of operations matters: multiplying in another
  // order, or in double precision, could change the last bit.
  float y = 13.0f / 9.0f;
  x = x * y;
  float expected = 2.0f + x * 40.0f;
  EXPECT_EQ(DamageRule::baseDamage({7, 13, 9, 40}), expected);
}

TEST(DamageRule, UnfilledStatRecordsGiveTheMinimumBaseNotNaN) {
  // Attack and defence both 0 (a record the catalogue never filled).
  float a = DamageRule::baseDamage({10, 0, 0, 40});
  // 0 / 0 is NaN in floating point and would carry through to the damage. The rule has to give the
  // flat 2 instead.
  EXPECT_FALSE(std::isnan(a));
  EXPECT_EQ(a, 2.0f);
}

TEST(DamageRule, ExampleHitsAtBothEndsOfTheRandomRange) {
  struct Case {
    QT attack, defender;
    float draw, damage, effectiveness;
  };
  // At the low end the products are cut by rounding: 12 * 0.85 = 10.2 gives 10, 2 * 10.2 = 20.4
  // gives 20 and 0.5 * 10.2 = 5.1 gives 5.
  const Case cases[] = {
      {QT::Fire, QT::Normal, 1.0f, 12, 1},        {QT::Fighting, QT::Normal, 1.0f, 24, 2},
      {QT::Rock, QT::Fighting, 1.0f, 6, 0.5f},    {QT::Fire, QT::Normal, 0.85f, 10, 1},
      {QT::Fighting, QT::Normal, 0.85f, 20, 2},   {QT::Rock, QT::Fighting, 0.85f, 5, 0.5f},
      {QT::Bug, QT::Fighting, 1.0f, 6, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(quorvetTypeName(c.attack)) + " on " + std::string(quorvetTypeName(c.defender)));
    HitResult r = singleWithDraws(kExample, c.attack, c.defender, c.draw);
    EXPECT_TRUE(r.effect);
    EXPECT_EQ(r.damage, c.damage);
    EXPECT_EQ(r.effectiveness, c.effectiveness);
  }
}

TEST(DamageRule, HalvesRoundToEven) {
  // Resisted hit with the draw at 1: half the base damage.
  EXPECT_EQ(singleWithDraws(basePlus2(23), QT::Rock, QT::Fighting, 1.0f).damage, 12.0f);  // 12.5
  // Base 27 halves to 13.5 and goes up to 14, while 12.5 above goes down to 12. Rounding halves up
  // would give 13 there, so the two cases together fix the rule as half to even.
  EXPECT_EQ(singleWithDraws(basePlus2(25), QT::Rock, QT::Fighting, 1.0f).damage, 14.0f);  // 13.5
}

TEST(DamageRule, EachEffectivenessScalesItsOwnDraw) {
  // Base damage 102; distinct draws show which one each effectiveness uses.
  // Single defender Fighting, dual defender Bug + Grass.
  const std::vector<float> singleDraws = {0.85f, 0.9f, 0.95f};
  // The draws belong to the effectiveness values from highest to lowest: 2, 1, 0.5 for a single
  // defender and 4, 2, 1, 0.5, 0.25 for a dual one. A neutral hit therefore uses the second draw
  // on one chart and the third on the other.
  const std::vector<float> dualDraws = {0.85f, 0.9f, 0.95f, 1.0f, 0.875f};
  struct Case {
    bool dual;
    QT attack;
    float effectiveness, damage;
  };
  const Case cases[] = {
      {false, QT::Flying, 2, 173},   // 2 x r1 = 173.4
      {false, QT::Fire, 1, 92},      // r2 = 91.8
      {false, QT::Rock, 0.5f, 48},   // 0.5 x r3 = 48.45
      {true, QT::Fire, 4, 347},      // 4 x r1 = 346.8
      {true, QT::Rock, 2, 184},      // 2 x r2 = 183.6
      {true, QT::Physic, 1, 97},     // r3 = 96.9
      {true, QT::Water, 0.5f, 51},   // 0.5 x r4 = 51
      {true, QT::Grass, 0.25f, 22},  // 0.25 x r5 = 22.3125
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(quorvetTypeName(c.attack));
    RecordingRandom r(c.dual ? dualDraws : singleDraws);
    HitResult h = c.dual ? DamageRule::dual(basePlus2(100), c.attack, QT::Bug, QT::Grass, r)
                         : DamageRule::single(basePlus2(100), c.attack, QT::Fighting, r);
    EXPECT_TRUE(h.effect);
    EXPECT_EQ(h.effectiveness, c.effectiveness);
    EXPECT_EQ(h.damage, c.damage);
  }
}

TEST(DamageRule, DrawsAllFactorsFirstEvenWithoutEffect) {
  struct Case {
    QT attack, first, second;
    bool effect;
    int draws;
  };
  // The second type alone decides the count: None means three draws, anything else five, even when
  // the first type is None or the pair has no entry. Scripted draws stay in step because the count
  // does not depend on whether the hit has an effect.
  const Case cases[] = {
      {QT::Normal, QT::Ghost, QT::None, false, 3},    {QT::Fire, QT::Physic, QT::None, false, 3},
      {QT::Water, QT::Ground, QT::None, false, 3},    {QT::Ghost, QT::Dark, QT::None, false, 3},
      {QT::Fire, QT::Ice, QT::None, false, 3},        {QT::Ice, QT::Dragon, QT::None, false, 3},
      {QT::Fire, QT::None, QT::None, false, 3},       {QT::None, QT::Fire, QT::None, false, 3},
      {QT::Fire, QT::Normal, QT::None, true, 3},      {QT::Electric, QT::Ground, QT::Rock, false, 5},
      {QT::Fire, QT::Grass, QT::Bug, false, 5},       {QT::Fire, QT::None, QT::Fire, false, 5},
      {QT::Fire, QT::Fire, QT::Fire, false, 5},       {QT::Fire, QT::Bug, QT::Grass, true, 5},
      {QT::None, QT::Water, QT::Physic, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(quorvetTypeName(c.attack)) + " on " + std::string(quorvetTypeName(c.first)) + "+" +
                 std::string(quorvetTypeName(c.second)));
    engine::ScriptedRandom r;
    // Five values are queued for every case, so a single hit leaves two unused; calls() tells how
    // many were taken.
    for (int i = 0; i < 5; ++i) r.pushFloat(i % 2 ? DamageRule::MinRoll : DamageRule::MaxRoll);
    HitResult h = DamageRule::hit(kExample, c.attack, c.first, c.second, r);
    EXPECT_EQ(h.effect, c.effect);
    EXPECT_EQ(r.calls(), c.draws);
    if (!c.effect) {
      EXPECT_EQ(h.damage, 0.0f);
    }
  }
}

TEST(DamageRule, DrawsSpanTheWholeRandomRange) {
  // The recorder answers 1 whatever range it is asked for, so the damage could not reveal a wrong
  // range. The bounds are checked from the record instead.
  RecordingRandom r({1, 1, 1, 1, 1});
  DamageRule::dual(kExample, QT::Fire, QT::Bug, QT::Grass, r);
  ASSERT_EQ(r.ranges.size(), 5u);
  for (auto [lo, hi] : r.ranges) {
    EXPECT_EQ(lo, 0.85f);
    EXPECT_EQ(hi, 1.0f);
  }
}

TEST(DamageRule, NoneAttackHurtsOnlyDualDefenders) {
  HitResult single = singleWithDraws(kExample, QT::None, QT::Normal, 1.0f);
  EXPECT_FALSE(single.effect);

  // Only the third draw is 1. Any other would give 12 * 0.85 = 10.2, rounded to 10, so a damage of
  // 12 proves which one was used.
  RecordingRandom r({0.85f, 0.85f, 1.0f, 0.85f, 0.85f});
  HitResult dual = DamageRule::dual(kExample, QT::None, QT::Flying, QT::Poison, r);
  EXPECT_TRUE(dual.effect);
  EXPECT_EQ(dual.effectiveness, 1.0f);
  EXPECT_EQ(dual.damage, 12.0f);  // neutral: the third draw
}

TEST(DamageRule, QuarterHitOnMinimumBaseRoundsToZeroButStillHits) {
  for (float draw : {0.85f, 1.0f}) {  // 0.425 and exactly 0.5
    RecordingRandom r({1, 1, 1, 1, draw});
    // Power 0 gives base 2, and a quarter of that is 0.5 before the draw. Both 0.425 and the exact
    // half round to 0, so effect, not a damage above 0, tells whether a hit landed.
    HitResult h = DamageRule::dual({1, 5, 5, 0}, QT::Grass, QT::Bug, QT::Grass, r);
    EXPECT_TRUE(h.effect);
    EXPECT_EQ(h.effectiveness, 0.25f);
    EXPECT_EQ(h.damage, 0.0f);
  }
}

TEST(DamageRule, HitPicksTheDualChartBySecondType) {
  // Rock on Fire + Flying is 4 in the dual chart; on Fire alone it is 2.
  RecordingRandom dualDraws({1, 1, 1, 1, 1});
  // Base 12 with every draw at 1 gives 12 * 4 = 48 from the dual chart and 12 * 2 = 24 from the
  // single one, so the damage shows which chart was read.
  EXPECT_EQ(DamageRule::hit(kExample, QT::Rock, QT::Fire, QT::Flying, dualDraws).damage, 48.0f);
  EXPECT_EQ(dualDraws.calls(), 5);
  RecordingRandom singleDraws({1, 1, 1});
  EXPECT_EQ(DamageRule::hit(kExample, QT::Rock, QT::Fire, QT::None, singleDraws).damage, 24.0f);
  EXPECT_EQ(singleDraws.calls(), 3);
}

}  // namespace
