#include "battle/DamageRule.h"

#include <array>
#include <cmath>

#include "battle/ElementChart.h"
#include "engine/core/Values.h"

namespace {

// Effectiveness values in the order of the draws that scale them: the dual
// chart uses all five draws, the single chart the middle three.
constexpr std::array<float, 5> kDrawOrder = {4.0f, 2.0f, 1.0f, 0.5f, 0.25f};

// draws[k] belongs to kDrawOrder[k + offset].
HitResult apply(float base, float e, const float* draws, int count, int offset) {
  HitResult r;
  r.effectiveness = e;
  if (e == 0) return r;
  for (int k = 0; k < count; ++k) {
    if (kDrawOrder[static_cast<size_t>(k + offset)] == e) {
      float factor = e * draws[k];  // exact: e is a power of two
      r.effect = true;
      r.damage = engine::roundHalfEven(base * factor);
      return r;
    }
  }
  r.effectiveness = 0;  // not a chart value
  return r;
}

}  // namespace

float DamageRule::baseDamage(const HitStats& s) {
  float x = static_cast<float>(2 * s.level) + 10.0f;
  x = x / 250.0f;
  float y = s.attack / s.defence;
  if (std::isnan(y)) y = 0;
  x = x * y;
  float xp = x * static_cast<float>(s.power);
  return 2.0f + xp;
}

HitResult DamageRule::single(const HitStats& s, QuorvetType attack, QuorvetType defender, engine::Random& random) {
  float draws[SingleDraws];
  for (float& d : draws) d = random.rangeFloat(MinRoll, MaxRoll);
  return apply(baseDamage(s), ElementChart::single(attack, defender), draws, SingleDraws, 1);
}

HitResult DamageRule::dual(const HitStats& s, QuorvetType attack, QuorvetType first, QuorvetType second,
                           engine::Random& random) {
  float draws[DualDraws];
  for (float& d : draws) d = random.rangeFloat(MinRoll, MaxRoll);
  return apply(baseDamage(s), ElementChart::dual(attack, first, second), draws, DualDraws, 0);
}

HitResult DamageRule::hit(const HitStats& s, QuorvetType attack, QuorvetType first, QuorvetType second,
                          engine::Random& random) {
  if (second != QuorvetType::None) return dual(s, attack, first, second, random);
  return single(s, attack, first, random);
}
