/*
 * Tests the type effectiveness lookups directly, without damage or random draws. An attack is
 * looked up against one defending type or against an ordered pair, and the answer is a factor in
 * which 0 means no effect. The tests mix sweeps over the whole enumeration, for rules that hold
 * across a chart, with chosen cells for single values. Pairs depend on order: some are entered
 * both ways round, others one way only, and a pair without an entry takes no damage.
 */
#include "battle/ElementChart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QT = QuorvetType;

// Turns a loop counter into a type; the last test also uses it to make values the enumeration does
// not have.
QT type(int v) { return static_cast<QT>(v); }

// Kept as it is on purpose: six single types (None, Physic, Ground, Dark, Ice,
// Dragon) have no column, so no attack hurts them.
TEST(ElementChart, SingleTypesOutsideTheChartNeverTakeDamage) {
  for (QT defender : {QT::None, QT::Physic, QT::Ground, QT::Dark, QT::Ice, QT::Dragon})
    for (int a = 0; a < QuorvetTypeCount; ++a)
      EXPECT_EQ(ElementChart::single(type(a), defender), 0.0f)
          << quorvetTypeName(type(a)) << " on " << quorvetTypeName(defender);
}

TEST(ElementChart, NoneAttackHasNoSingleEffect) {
  // This holds for the single chart only. On a pair with an entry a None attack can count as
  // neutral, as on Fire + Flying, where the factor is 1.
  for (int d = 0; d < QuorvetTypeCount; ++d) EXPECT_EQ(ElementChart::single(QT::None, type(d)), 0.0f);
}

TEST(ElementChart, SelectedSingleCells) {
  struct Case {
    QT attack, defender;
    float e;
  };
  const Case cases[] = {
      {QT::Normal, QT::Ghost, 0},       {QT::Fire, QT::Normal, 1},        {QT::Fighting, QT::Normal, 2},
      {QT::Rock, QT::Fighting, 0.5f},   {QT::Bug, QT::Fighting, 0.5f},    {QT::Electric, QT::Fire, 0},
      {QT::Ice, QT::Water, 0},          {QT::Ground, QT::Electric, 2},    {QT::Dark, QT::Ghost, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ElementChart::single(c.attack, c.defender), c.e)
        << quorvetTypeName(c.attack) << " on " << quorvetTypeName(c.defender);
}

TEST(ElementChart, FortyFiveOrderedPairsHaveDualEntries) {
  int entries = 0;
  for (int f = 0; f < QuorvetTypeCount; ++f)
    for (int s = 0; s < QuorvetTypeCount; ++s)
      if (ElementChart::hasDualEntry(type(f), type(s))) ++entries;
  EXPECT_EQ(entries, 45);
  // None as the first type has no entry with any second type, so a creature's only type has to be
  // in the first place.
  for (int s = 0; s < QuorvetTypeCount; ++s) EXPECT_FALSE(ElementChart::hasDualEntry(QT::None, type(s)));
}

TEST(ElementChart, EitherOrderPairsAgreeInBothOrders) {
  const std::pair<QT, QT> pairs[] = {{QT::Physic, QT::Ice}, {QT::Metal, QT::Electric}, {QT::Ground, QT::Rock},
                                     {QT::Water, QT::Physic}, {QT::Flying, QT::Bug}};
  for (auto [a, b] : pairs) {
    // Both entries must exist before the factors are compared. Two missing entries would both
    // answer 0 and agree without proving anything.
    ASSERT_TRUE(ElementChart::hasDualEntry(a, b));
    ASSERT_TRUE(ElementChart::hasDualEntry(b, a));
    for (int t = 0; t < QuorvetTypeCount; ++t)
      EXPECT_EQ(ElementChart::dual(type(t), a, b), ElementChart::dual(type(t), b, a))
          << quorvetTypeName(type(t)) << " on " << quorvetTypeName(a) << "+" << quorvetTypeName(b);
  }
}

TEST(ElementChart, OneOrderPairsReversedTakeNoDamage) {
  const std::pair<QT, QT> pairs[] = {{QT::Fire, QT::Flying}, {QT::Fire, QT::Dark},  {QT::Fire, QT::Normal},
                                     {QT::Water, QT::Flying}, {QT::Water, QT::Dragon}, {QT::Rock, QT::Flying},
                                     {QT::Bug, QT::Grass}};
  for (auto [a, b] : pairs) {
    EXPECT_TRUE(ElementChart::hasDualEntry(a, b));
    EXPECT_FALSE(ElementChart::hasDualEntry(b, a));
    // The reversed pair gives 0 for every attack, None included: None on Fire + Flying is 1, but
    // on Flying + Fire it is 0. Swapping a creature's two types can thus make it immune.
    for (int t = 0; t < QuorvetTypeCount; ++t) EXPECT_EQ(ElementChart::dual(type(t), b, a), 0.0f);
  }
}

TEST(ElementChart, SelectedDualCells) {
  struct Case {
    QT attack, first, second;
    float e;
  };
  // A 0 does not tell why there is no effect. Ground + Rock has entries both ways round and still
  // takes 0 from Electric, so only hasDualEntry can tell a zero cell from a missing pair.
  const Case cases[] = {
      {QT::Fire, QT::Bug, QT::Grass, 4},         {QT::Electric, QT::Ground, QT::Rock, 0},
      {QT::Electric, QT::Rock, QT::Ground, 0},   {QT::None, QT::Fire, QT::Flying, 1},
      {QT::None, QT::Electric, QT::Metal, 1},    {QT::Grass, QT::Poison, QT::Grass, 0.25f},
      {QT::Electric, QT::Water, QT::Flying, 4},  {QT::Ground, QT::Flying, QT::Dragon, 0},
      {QT::Poison, QT::Electric, QT::Metal, 0},  {QT::Normal, QT::Poison, QT::Ghost, 0},
      {QT::Fire, QT::Fire, QT::Fire, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ElementChart::dual(c.attack, c.first, c.second), c.e)
        << quorvetTypeName(c.attack) << " on " << quorvetTypeName(c.first) << "+" << quorvetTypeName(c.second);
}

TEST(ElementChart, ValuesOutsideTheEnumerationHaveNoEffect) {
  // Values past either end, 18 as well as -1, have to answer 0 in the attack place and in the
  // defender place; the name lookup answers with a question mark.
  EXPECT_EQ(ElementChart::single(type(18), QT::Fire), 0.0f);
  EXPECT_EQ(ElementChart::single(QT::Fire, type(-1)), 0.0f);
  EXPECT_EQ(ElementChart::dual(QT::Fire, QT::Bug, type(99)), 0.0f);
  EXPECT_FALSE(ElementChart::hasDualEntry(type(40), QT::Grass));
  EXPECT_EQ(quorvetTypeName(type(18)), "?");
  EXPECT_EQ(quorvetTypeName(QT::Electric), "Electric");
}

}  // namespace
