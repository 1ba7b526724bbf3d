#pragma once
// Four potion buttons and a gold text with a count-up sequence.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class BattleUpdater : public engine::Component {
  ENGINE_COMPONENT(BattleUpdater)
 public:
  engine::Ref<engine::Button> potionBttn;
  engine::Ref<engine::Button> superBttn;
  engine::Ref<engine::Button> extremepotionBttn;
  engine::Ref<engine::Button> maxPotionBttn;
  engine::Ref<engine::Text> goldTxt;
  std::string currency;  // not used
  float duration = 1;
  int curValue = 0;

  // Tests the item name and changes nothing.
  void Buy(const std::string& i);
  // Counts curValue up (or down) to the target over `duration`, shown in goldTxt.
  engine::Seq CountTo(int target);
  // Does nothing.
  void Check();

  static void Describe(engine::ClassDef<BattleUpdater>& d);
};
