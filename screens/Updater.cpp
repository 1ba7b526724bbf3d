/*
 * Runs the mart screen's two working parts: Switch shows one sub-panel and hides the other, and
 * CountTo moves curValue to a target over several frames, with showGold copying it to the text
 * after each change. Buy and Check have empty bodies but stay registered as methods.
 */
#include "screens/Updater.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/UIHolder.h"

void Updater::Awake() { ui.reset(world().findComponent<UIHolder>()); }

void Updater::Switch(int i) {
  // Any other number leaves both sub-panels as they are, rather than hiding both.
  if (i != 1 && i != 2) return;
  if (One.isSet()) One->setShown(i == 1);
  if (Two.isSet()) Two->setShown(i == 2);
}

void Updater::showGold() {
  if (goldTxt.isSet()) goldTxt->text = engine::formatInt(curValue);
}

engine::Seq Updater::CountTo(int target) {
  const int from = curValue;
  float timer = 0;
  // A duration of zero or less skips the loop, and with it the division, and goes straight to the
  // target.
  while (timer < duration) {
    // Interpolates from the value at the start, not the last one shown. From 100 to 200 over 1
    // second, a timer of 0.25 gives 125; a lower target counts down.
    const float value = static_cast<float>(from) + (static_cast<float>(target) - static_cast<float>(from)) * timer / duration;
    curValue = static_cast<int>(value);
    showGold();
    co_await engine::nextFrame();
    timer += world().frameTime();
  }
  // The loop ends before showing the full value, so the exact target is set here.
  curValue = target;
  showGold();
}

// The mart sells nothing.
void Updater::Buy(const std::string&) {}

void Updater::Check() {}

void Updater::Describe(engine::ClassDef<Updater>& d) {
  d.field("s", &Updater::s)
      .field("capsoraBttn", &Updater::capsoraBttn)
      .field("greatballBttn", &Updater::greatballBttn)
      .field("superballBttn", &Updater::superballBttn)
      .field("extremeballBttn", &Updater::extremeballBttn)
      .field("potionBttn", &Updater::potionBttn)
      .field("superBttn", &Updater::superBttn)
      .field("extremepotionBttn", &Updater::extremepotionBttn)
      .field("maxPotionBttn", &Updater::maxPotionBttn)
      .field("repelBttn", &Updater::repelBttn)
      .field("SRepelBttn", &Updater::SRepelBttn)
      .field("QRepelBttn", &Updater::QRepelBttn)
      .field("goldTxt", &Updater::goldTxt)
      .field("repelTxt", &Updater::repelTxt)
      .field("SrepelTxt", &Updater::SrepelTxt)
      .field("QRepelText", &Updater::QRepelText)
      .field("One", &Updater::One)
      .field("Two", &Updater::Two)
      .field("currency", &Updater::currency)
      .field("duration", &Updater::duration)
      .field("curValue", &Updater::curValue);
  d.method("Switch", &Updater::Switch)
      .method("CountTo", &Updater::CountTo)
      .method("Buy", &Updater::Buy)
      .method("Check", &Updater::Check);
}

ENGINE_CLASS(Updater)
