#pragma once
// Labels the menu in the stored menu language (1 English, 2 Spanish), which
// it first rewrites from the device language at every menu start.
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class MenuLanguage : public engine::Component {
  ENGINE_COMPONENT(MenuLanguage)
 public:
  engine::Ref<engine::Text> GoldText1;
  engine::Ref<engine::Text> Multiplayer;
  engine::Ref<engine::Text> Continue;
  engine::Ref<engine::Text> NewGame;
  engine::Ref<engine::Text> Battle;
  engine::Ref<engine::Text> Peace;
  // Never written.
  engine::Ref<engine::Text> NotAvailable;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> InternetTxt;
  engine::Ref<engine::Text> ChooseMap;
  engine::Ref<engine::Text> DailyReward;
  engine::Ref<engine::Text> askRating;
  engine::Ref<engine::Text> freeMultiplayer;

  // Rewrites "Language" from the device language, then relabels.
  void Start() override;
  // Relabels the menu from the stored "Language".
  void UpdateLanguage();

  static void Describe(engine::ClassDef<MenuLanguage>& d);
};
