/*
 * CH, XP and their variants store the numbers first and then run the matching Initialize, which
 * sends them through the property setters to the bar, maximum before current value.
 */
#include "creatures/Stat.h"

void Stat::SetCurrent(float& current, float max, const engine::Ref<Barscript>& target, float v) {
  // A current of 30 against a maximum of 20 is stored and handed to the bar as 20, and -5 becomes
  // 0.
  if (v < 0) v = 0;
  else if (v > max) v = max;
  current = v;
  if (target) target->Value(v);
}

void Stat::SetMax(float& max, const engine::Ref<Barscript>& target, float v) {
  // The current value is not clamped again here: lowering the maximum from 50 to 20 leaves a
  // current of 50 until that is next set.
  max = v;
  if (target) target->MaxValue(v);
}

void Stat::CH(float mx_health) {
  maxVal = currentVal = mx_health;
  Initialize();
}

void Stat::CH_E(float mx_health) {
  maxVal_e = currentVal_e = mx_health;
  Initialize_E();
}

void Stat::CH_CURRENT(float cur_health, float mx) {
  maxVal = mx;
  currentVal = cur_health;
  Initialize();
}

void Stat::CH_CURRENT_E(float cur_health, float mx) {
  maxVal_e = mx;
  currentVal_e = cur_health;
  Initialize_E();
}

void Stat::XP(float xp, float mxXp) {
  maxValXP = mxXp;
  currentValXP = xp;
  InitializeXP();
}

void Stat::Initialize() {
  MaxVal(maxVal);
  CurrentVal(currentVal);
}

void Stat::Initialize_E() {
  MaxVal_E(maxVal_e);
  CurrentVal_E(currentVal_e);
}

void Stat::InitializeXP() {
  MaxValXP(maxValXP);
  CurrentValXP(currentValXP);
}

void Stat::DescribeValue(engine::ValueDef<Stat>& d) {
  d.field("bar", &Stat::bar)
      .field("bar_enemy", &Stat::bar_enemy)
      .field("xpBar", &Stat::xpBar)
      .field("maxVal", &Stat::maxVal)
      .field("currentVal", &Stat::currentVal)
      .field("maxVal_e", &Stat::maxVal_e)
      .field("currentVal_e", &Stat::currentVal_e)
      .field("maxValXP", &Stat::maxValXP)
      .field("currentValXP", &Stat::currentValXP);
}
