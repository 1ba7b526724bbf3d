/*
 * Turns the device language into a number kept in the "Language" preference, then reads that
 * number back to choose one text column for the menu widgets. Start runs both steps in that order;
 * UpdateLanguage runs only the second, so other code can store a number and call it to relabel at
 * once, as MenuManager::ChangeLanguage does. The preference is all that links the two steps.
 */
#include "frontend/MenuLanguage.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "frontend/Labels.h"

void MenuLanguage::Start() {
  switch (world().app().systemLanguage()) {
    case engine::SystemLanguage::English: Prefs::SetInt("Language", 1); break;
    case engine::SystemLanguage::Portuguese:
    case engine::SystemLanguage::Spanish: Prefs::SetInt("Language", 2); break;
    // 4 has no column in UpdateLanguage, so a Russian device keeps the texts placed in the scene.
    case engine::SystemLanguage::Russian: Prefs::SetInt("Language", 4); break;
    default: break;  // the stored choice stands
  }
  UpdateLanguage();
}

void MenuLanguage::UpdateLanguage() {
  // A row refers to the widget member instead of copying it, so the table is only valid while this
  // component lives.
  struct Row {
    const engine::Ref<engine::Text>& widget;
    const char* english;
    const char* spanish;
  };
  // Set 2 serves Spanish and Portuguese devices; its last two lines are Portuguese.
  const Row rows[] = {
      {Title, "Tindrake", "Tindrake"},
      {Multiplayer, "Multiplayer", "Modo multijugador"},
      {Peace, "Peace", "Paz"},
      {Battle, "Battle", "Batalla"},
      {ChooseMap, "Choose Map", "Elegir mapa"},
      {Continue, "Continue", "Continuar"},
      {NewGame, "New Game", "Nuevo juego"},
      {InternetTxt, "Not Connected to Internet", "No conectado a Internet"},
      {DailyReward, "Daily Reward!", "¡Recompensa diaria!"},
      {GoldText1, "Free Gold!", "¡Oro gratis!"},
      {askRating, "If you enjoyed please leave a rating!", "Se você gostou, deixe uma classificação!"},
      {freeMultiplayer, "Get multiplayer with a FREE Fire bird!",
       "Obtenha o multiplayer com um pássaro Fire GRÁTIS!"},
  };
  const int language = Prefs::GetInt("Language");
  // This test must stay ahead of the loop, which takes everything but 1 as Spanish.
  if (language != 1 && language != 2) return;  // other numbers keep the scene's texts
  for (const Row& r : rows) labels::set(r.widget, language == 1 ? r.english : r.spanish);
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

ENGINE_CLASS(MenuLanguage)
