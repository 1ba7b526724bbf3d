#include "frontend/MenuLanguage.h"

void MenuLanguage::Start() {
  // TODO
}

void MenuLanguage::UpdateLanguage() {
  // TODO
}

void MenuLanguage::Describe(engine::ClassDef<MenuLanguage>& d) {
  d.field("GoldText1", &MenuLanguage::GoldText1)
      .field("Multiplayer", &MenuLanguage::Multiplayer)
      .field("Continue", &MenuLanguage::Continue)
      .field("NewGame", &MenuLanguage::NewGame)
      .field("Battle", &MenuLanguage::Battle)
      .field("Peace", &MenuLanguage::Peace)
      .field("NotAvailable", &MenuLanguage::NotAvailable)
      .field("Title", &MenuLanguage::Title)
      .field("InternetTxt", &MenuLanguage::InternetTxt)
      .field("ChooseMap", &MenuLanguage::ChooseMap)
      .field("DailyReward", &MenuLanguage::DailyReward)
      .field("askRating", &MenuLanguage::askRating)
      .field("freeMultiplayer", &MenuLanguage::freeMultiplayer)
      .method("UpdateLanguage", &MenuLanguage::UpdateLanguage);
}

ENGINE_REGISTER(MenuLanguage)
