/*
 * Runs a gold counter that moves to a target value over time; its Buy and Check handlers do
 * nothing.
 */
#include "battle/BattleUpdater.h"

#include "engine/core/Describe.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"

// No item can be bought from the battle view: every name is accepted and ignored.
void BattleUpdater::Buy(const std::string&) {}

engine::Seq BattleUpdater::CountTo(int target) {
  // The start is saved because the loop overwrites curValue. From 100 to 200 with duration 1, t =
  // 0.25 gives 125.
  const int from = curValue;
  // A duration of 0 or less skips the loop, so the division is never reached and the target is set
  // at once.
  for (float t = 0; t < duration; t += world().frameTime()) {
    const float k = t / duration;
    curValue = static_cast<int>(static_cast<float>(from) + (static_cast<float>(target) - from) * k);
    if (goldTxt) goldTxt->text = engine::formatInt(curValue);
    co_await engine::nextFrame();
  }
  // The loop ends before k reaches 1, so the exact target is set here.
  curValue = target;
  if (goldTxt) goldTxt->text = engine::formatInt(curValue);
}

void BattleUpdater::Check() {}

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

ENGINE_CLASS(BattleUpdater)
