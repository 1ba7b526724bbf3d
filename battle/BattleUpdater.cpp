#include "battle/BattleUpdater.h"

void BattleUpdater::Buy(const std::string& i) {
  // TODO
}

engine::Seq BattleUpdater::CountTo(int target) {
  co_return;  // TODO
}

void BattleUpdater::Check() {
  // TODO
}

void BattleUpdater::Describe(engine::ClassDef<BattleUpdater>& d) {
  using B = BattleUpdater;
  d.field("potionBttn", &B::potionBttn)
      .field("superBttn", &B::superBttn)
      .field("extremepotionBttn", &B::extremepotionBttn)
      .field("maxPotionBttn", &B::maxPotionBttn)
      .field("goldTxt", &B::goldTxt)
      .field("currency", &B::currency)
      .field("duration", &B::duration)
      .field("curValue", &B::curValue);
  d.method("Buy", &B::Buy).method("CountTo", &B::CountTo).method("Check", &B::Check);
}

ENGINE_REGISTER(BattleUpdater)
