/*
 * Answers how strongly an attacking type hits a defender of one or two types. Two hand-written row
 * lists are expanded at compile time into dense arrays indexed by type value, and each public
 * lookup only validates its arguments and reads one cell. The expansion relies on the numeric
 * order of the types: None is 0, and Fire to Electric follow as 1 to 17. A pair without a row
 * reads 0, just like a listed 0.
 */
#include "battle/ElementChart.h"

#include <array>

namespace {

using QT = QuorvetType;
constexpr int N = QuorvetTypeCount;

constexpr int idx(QT t) { return static_cast<int>(t); }

// Defender columns of the single chart. Kept as it is on purpose: six single
// types (None, Physic, Ground, Dark, Ice, Dragon) have no column, so no attack
// hurts them.
constexpr std::array<QT, 12> kSingleDefenders = {QT::Fire,   QT::Water,  QT::Grass,  QT::Rock,
                                                 QT::Fighting, QT::Flying, QT::Ghost, QT::Normal,
                                                 QT::Poison, QT::Bug,    QT::Metal,  QT::Electric};

struct SingleRow {
  QT attack;
  std::array<float, 12> values;  // by kSingleDefenders
};

// Values follow the columns of kSingleDefenders, so Water against Rock is the fourth value of its
// row, 2. They must be 0, 0.5, 1 or 2: DamageRule's single hit has draws for those three non-zero
// values and turns anything else into no effect.
constexpr SingleRow kSingleRows[] = {
    {QT::Fire, {0.5f, 0.5f, 2, 0.5f, 1, 1, 1, 1, 1, 2, 2, 1}},
    {QT::Water, {2, 0.5f, 0.5f, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
    {QT::Physic, {1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 0.5f, 1}},
    {QT::Grass, {0.5f, 2, 0.5f, 2, 1, 0.5f, 1, 1, 0.5f, 0.5f, 0.5f, 1}},
    {QT::Ground, {2, 1, 0.5f, 2, 1, 0.5f, 1, 1, 2, 0.5f, 2, 2}},
    {QT::Rock, {2, 0.5f, 1, 0.5f, 0.5f, 2, 1, 1, 1, 2, 0.5f, 1}},
    {QT::Fighting, {1, 1, 1, 2, 1, 0.5f, 0, 2, 0.5f, 0.5f, 2, 1}},
    {QT::Flying, {1, 1, 2, 0.5f, 2, 1, 0, 1, 1, 2, 0.5f, 0.5f}},
    {QT::Dark, {1, 1, 1, 1, 1, 1, 2, 0, 1, 1, 1, 1}},
    {QT::Ghost, {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}},
    {QT::Ice, {0.5f, 0, 2, 1, 1, 2, 1, 0, 1, 0, 0.5f, 1}},
    {QT::Normal, {1, 1, 1, 0.5f, 1, 1, 0, 1, 1, 1, 0.5f, 1}},
    {QT::Dragon, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5f, 1}},
    {QT::Poison, {1, 1, 2, 1, 1, 1, 0.5f, 1, 0.5f, 1, 1, 1}},
    {QT::Bug, {0.5f, 0, 2, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}},
    {QT::Metal, {0.5f, 0.5f, 1, 2, 1, 1, 1, 1, 1, 1, 0.5f, 1}},
    {QT::Electric, {0, 2, 0.5f, 0, 1, 2, 1, 1, 1, 0, 1, 0.5f}},
};

struct DualRow {
  QT first, second;
  // When true, the swapped pair gets the same values; when false, the swapped pair has no entry
  // and reads 0 for every attack.
  bool eitherOrder;
  std::array<float, 17> values;  // by attacking type Fire .. Electric
};

// Values must be 0, 0.25, 0.5, 1, 2 or 4, because DamageRule finds the matching draw with an exact
// comparison. Electric against Water then Flying is the last value of that row, 4.
constexpr DualRow kDualRows[] = {
    {QT::Fire, QT::Flying, false, {0.5f, 2, 1, 0.25f, 1, 4, 0.5f, 1, 1, 1, 1, 1, 1, 1, 0.25f, 0.5f, 2}},
    {QT::Fire, QT::Dark, false, {0.5f, 2, 0, 0.5f, 2, 2, 2, 1, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1, 0.5f, 1}},
    {QT::Fire, QT::Normal, false, {0.5f, 2, 1, 0.5f, 2, 2, 2, 1, 1, 0, 0.5f, 1, 1, 1, 0.5f, 0.5f, 1}},
    {QT::Water, QT::Physic, true, {0.5f, 0.5f, 0.5f, 2, 1, 1, 0.5f, 1, 2, 2, 0.5f, 1, 1, 1, 2, 0.5f, 2}},
    {QT::Water, QT::Rock, true, {0.25f, 1, 1, 4, 2, 1, 2, 0.5f, 1, 1, 0.5f, 0.5f, 1, 0.5f, 1, 1, 2}},
    {QT::Water, QT::Fighting, true, {0.5f, 0.5f, 2, 2, 1, 0.5f, 1, 2, 0.5f, 1, 0.5f, 1, 1, 1, 0.5f, 0.5f, 2}},
    {QT::Water, QT::Flying, false, {0.5f, 0.5f, 1, 1, 0, 2, 0.5f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
    {QT::Water, QT::Ice, true, {1, 0.5f, 1, 2, 1, 2, 2, 1, 1, 1, 0.25f, 1, 1, 1, 1, 1, 2}},
    {QT::Water, QT::Dragon, false, {0.25f, 0.25f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 0.5f, 1}},
    {QT::Water, QT::Poison, true, {0.5f, 0.5f, 2, 1, 2, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 0.5f, 0.5f, 0.5f, 2}},
    {QT::Physic, QT::Grass, true, {2, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 2, 2, 2, 2, 1, 1, 2, 4, 1, 0.5f}},
    {QT::Physic, QT::Ice, true, {2, 1, 0.5f, 1, 1, 2, 1, 1, 2, 2, 0.5f, 1, 1, 1, 2, 2, 1}},
    {QT::Grass, QT::Poison, true, {2, 0.5f, 2, 0.25f, 1, 1, 0.5f, 2, 1, 1, 2, 1, 1, 1, 1, 1, 0.5f}},
    {QT::Ground, QT::Rock, true, {0.5f, 4, 1, 4, 2, 0.5f, 2, 0.5f, 1, 1, 2, 0.5f, 1, 0.25f, 1, 2, 0}},
    {QT::Ground, QT::Poison, true, {1, 2, 2, 1, 2, 0.5f, 0.5f, 1, 1, 1, 2, 1, 1, 0.25f, 0.5f, 1, 0}},
    {QT::Rock, QT::Flying, false, {0.5f, 2, 1, 1, 0, 2, 1, 0.5f, 1, 1, 2, 0.5f, 1, 0.5f, 0.5f, 2, 2}},
    {QT::Flying, QT::Ice, true, {2, 1, 1, 0.5f, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1, 0.5f, 2, 2}},
    {QT::Flying, QT::Normal, true, {1, 1, 1, 0.5f, 0, 2, 0.5f, 1, 1, 1, 2, 1, 1, 1, 0.5f, 1, 2}},
    {QT::Flying, QT::Dragon, true, {0.5f, 0.5f, 1, 0.25f, 0, 2, 0.5f, 1, 1, 1, 4, 1, 2, 1, 0.5f, 1, 1}},
    {QT::Flying, QT::Poison, true, {1, 1, 2, 0.25f, 0, 2, 0.25f, 1, 1, 1, 2, 1, 1, 0.5f, 0.25f, 1, 2}},
    {QT::Flying, QT::Bug, true, {2, 1, 1, 0.25f, 0, 4, 0.25f, 2, 1, 1, 2, 1, 1, 1, 0.5f, 1, 2}},
    {QT::Flying, QT::Electric, true, {1, 1, 1, 0.5f, 0, 2, 0.5f, 0.5f, 1, 1, 2, 1, 1, 1, 0.5f, 0.5f, 1}},
    {QT::Ghost, QT::Poison, true, {1, 1, 2, 0.5f, 2, 1, 0, 1, 2, 2, 1, 0, 1, 0.25f, 0.25f, 1, 1}},
    {QT::Poison, QT::Bug, true, {2, 1, 2, 0.25f, 1, 2, 0.25f, 2, 1, 1, 1, 1, 1, 0.5f, 0.5f, 1, 1}},
    {QT::Bug, QT::Grass, false, {4, 0.5f, 1, 0.25f, 0.25f, 2, 0.5f, 4, 1, 1, 2, 1, 1, 2, 2, 1, 0.5f}},
    {QT::Metal, QT::Electric, true, {2, 1, 0.5f, 0.5f, 4, 0.5f, 2, 0.25f, 1, 1, 0.5f, 0.5f, 0.5f, 0, 0.5f, 0.25f, 0.5f}},
};

// Dense tables indexed by type values; a missing entry reads 0.
struct Charts {
  float single[N][N] = {};           // [attack][defender]
  // The attacker is the last index here but the first in single, so swapping the two orders reads
  // a wrong cell without any error.
  float dual[N][N][N] = {};          // [first][second][attack]
  // Kept apart from the values because a 0 in dual can be either a listed no-effect or a missing
  // pair.
  bool dualEntry[N][N] = {};         // [first][second]
};

// Evaluated by the compiler to initialise kCharts, so an index outside the tables stops the build
// instead of corrupting memory at run time.
constexpr Charts build() {
  Charts c{};
  for (const SingleRow& r : kSingleRows)
    for (size_t d = 0; d < kSingleDefenders.size(); ++d) c.single[idx(r.attack)][idx(kSingleDefenders[d])] = r.values[d];
  auto fill = [&c](QT first, QT second, const std::array<float, 17>& values) {
    c.dualEntry[idx(first)][idx(second)] = true;
    // The rows carry no value for None; without this line a None attack would read 0 against
    // listed pairs too.
    c.dual[idx(first)][idx(second)][idx(QT::None)] = 1;
    // The rows start at Fire, hence the shift by one: type 1 reads values[0] and type 17,
    // Electric, reads values[16].
    for (int a = 1; a < N; ++a) c.dual[idx(first)][idx(second)][a] = values[static_cast<size_t>(a - 1)];
  };
  for (const DualRow& r : kDualRows) {
    fill(r.first, r.second, r.values);
    // Water with Rock is such a row, so Fire reads 0.25 against Water, Rock and against Rock,
    // Water.
    if (r.eitherOrder) fill(r.second, r.first, r.values);
  }
  return c;
}

constexpr Charts kCharts = build();

}  // namespace

float ElementChart::single(QuorvetType attack, QuorvetType defender) {
  // The test must come first, since a type's value is used directly as an array index; an invalid
  // type counts as no effect.
  if (!isValidQuorvetType(attack) || !isValidQuorvetType(defender)) return 0;
  return kCharts.single[idx(attack)][idx(defender)];
}

// No row has None as its second type, so a one-type defender would read 0 here. DamageRule::hit
// sends those to single instead.
float ElementChart::dual(QuorvetType attack, QuorvetType first, QuorvetType second) {
  if (!isValidQuorvetType(attack) || !isValidQuorvetType(first) || !isValidQuorvetType(second)) return 0;
  return kCharts.dual[idx(first)][idx(second)][idx(attack)];
}

// The order counts: Bug, Grass has an entry, while Grass, Bug has none.
bool ElementChart::hasDualEntry(QuorvetType first, QuorvetType second) {
  if (!isValidQuorvetType(first) || !isValidQuorvetType(second)) return false;
  return kCharts.dualEntry[idx(first)][idx(second)];
}
