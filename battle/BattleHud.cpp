/*
 * Lists the five heads-up members for the engine under their own names and registers the class.
 */
#include "battle/BattleHud.h"

#include "engine/core/Describe.h"

void BattleHud::Describe(engine::ClassDef<BattleHud>& d) {
  d.field("GuiderText", &BattleHud::GuiderText)
      .field("TopSlide", &BattleHud::TopSlide)
      .field("BottomSlide", &BattleHud::BottomSlide)
      .field("Malvus", &BattleHud::Malvus)
      .field("Selvie", &BattleHud::Selvie);
}

ENGINE_CLASS(BattleHud)
