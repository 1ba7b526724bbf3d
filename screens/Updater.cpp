#include "screens/Updater.h"

void Updater::Awake() {
  // TODO
}

void Updater::Switch(int i) {
  // TODO
}

engine::Seq Updater::CountTo(int target) {
  co_return;  // TODO
}

void Updater::Buy(const std::string& i) {
  // TODO
}

void Updater::Check() {
  // TODO
}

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

ENGINE_REGISTER(Updater)
