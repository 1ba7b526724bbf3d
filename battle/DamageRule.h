#pragma once
// One move turned into one hit: base damage from level, attack, defence and
// power, times the chart's effectiveness and a random factor, rounded to a
// whole number with halves to even. Single-precision throughout.
#include "battle/QuorvetType.h"
#include "engine/core/Random.h"

// The attacker's level and attack, the defender's defence, the move's power.
struct HitStats {
  int level = 0;
  float attack = 0;
  float defence = 0;
  int power = 0;
};

struct HitResult {
  // False when the chart gives no effect: the resolver must not run its
  // health step at all (no health change, no hit reaction, no faint test).
  bool effect = false;
  // Whole-valued damage for the health step; may be 0 even with an effect.
  float damage = 0;
  // The chart's value: 0, 0.25, 0.5, 1, 2 or 4.
  float effectiveness = 0;
};

class DamageRule {
 public:
  // Each draw is a float from MinRoll to MaxRoll, both included.
  static constexpr float MinRoll = 0.85f;
  static constexpr float MaxRoll = 1.0f;
  static constexpr int SingleDraws = 3;
  static constexpr int DualDraws = 5;

  // 2 + ((2L + 10) / 250 × (A / D)) × P. An attack and defence of 0 (an
  // unfilled stat record) count as a quotient of 0, never as NaN.
  static float baseDamage(const HitStats& s);

  // Defender with one type. Makes three draws before the chart is read.
  static HitResult single(const HitStats& s, QuorvetType attack, QuorvetType defender, engine::Random& random);

  // Defender with two types, in order. Makes five draws before the chart is read.
  static HitResult dual(const HitStats& s, QuorvetType attack, QuorvetType first, QuorvetType second,
                        engine::Random& random);

  // The resolvers' choice: the dual chart when the second type is not None.
  static HitResult hit(const HitStats& s, QuorvetType attack, QuorvetType first, QuorvetType second,
                       engine::Random& random);
};
