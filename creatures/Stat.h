#pragma once
// The value model behind the three battle bars (own health, enemy health,
// experience). A set of a current value clamps it into 0 .. its maximum and
// hands the bar its fill target; a set of a maximum hands the bar its
// MaxValue. A value class, filled from scene files as a field of its owner.
#include "creatures/Barscript.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class Stat {
 public:
  engine::Ref<Barscript> bar;
  engine::Ref<Barscript> bar_enemy;
  engine::Ref<Barscript> xpBar;
  float maxVal = 0;
  float currentVal = 0;
  float maxVal_e = 0;
  float currentVal_e = 0;
  float maxValXP = 0;
  float currentValXP = 0;

  float CurrentVal() const { return currentVal; }
  void CurrentVal(float v) { SetCurrent(currentVal, maxVal, bar, v); }
  float MaxVal() const { return maxVal; }
  void MaxVal(float v) { SetMax(maxVal, bar, v); }
  float CurrentVal_E() const { return currentVal_e; }
  void CurrentVal_E(float v) { SetCurrent(currentVal_e, maxVal_e, bar_enemy, v); }
  float MaxVal_E() const { return maxVal_e; }
  void MaxVal_E(float v) { SetMax(maxVal_e, bar_enemy, v); }
  float CurrentValXP() const { return currentValXP; }
  void CurrentValXP(float v) { SetCurrent(currentValXP, maxValXP, xpBar, v); }
  float MaxValXP() const { return maxValXP; }
  void MaxValXP(float v) { SetMax(maxValXP, xpBar, v); }

  // Full bars at the given maximum.
  void CH(float mx_health);
  void CH_E(float mx_health);
  void CH_CURRENT(float cur_health, float mx);
  void CH_CURRENT_E(float cur_health, float mx);
  void XP(float xp, float mxXp);
  // Hands each bar its maximum, then sets (and clamps) the current value.
  void Initialize();
  void Initialize_E();
  void InitializeXP();

  static void DescribeValue(engine::ValueDef<Stat>& d);

 private:
  // A bar left unset by the scene is skipped; the values are kept all the same.
  static void SetCurrent(float& current, float max, const engine::Ref<Barscript>& target, float v);
  static void SetMax(float& max, const engine::Ref<Barscript>& target, float v);
};
