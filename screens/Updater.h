#pragma once
// The mart screen: its item buttons, texts and two sub-panels, the tab switch
// and a gold count-up. Sells nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class UIHolder;

class Updater : public engine::Component {
  ENGINE_COMPONENT(Updater)
 public:
  enum class WhatScreen : int { MarketScreen = 0 };

  // Found by type when created.
  engine::Ref<UIHolder> ui;
  Updater::WhatScreen s = WhatScreen::MarketScreen;
  engine::Ref<engine::Button> capsoraBttn;
  engine::Ref<engine::Button> greatballBttn;
  engine::Ref<engine::Button> superballBttn;
  engine::Ref<engine::Button> extremeballBttn;
  engine::Ref<engine::Button> potionBttn;
  engine::Ref<engine::Button> superBttn;
  engine::Ref<engine::Button> extremepotionBttn;
  engine::Ref<engine::Button> maxPotionBttn;
  engine::Ref<engine::Button> repelBttn;
  engine::Ref<engine::Button> SRepelBttn;
  engine::Ref<engine::Button> QRepelBttn;
  engine::Ref<engine::Text> goldTxt;
  engine::Ref<engine::Text> repelTxt;
  engine::Ref<engine::Text> SrepelTxt;
  engine::Ref<engine::Text> QRepelText;
  engine::Ref<engine::Object> One;
  engine::Ref<engine::Object> Two;
  std::string currency;
  // Seconds of a count-up.
  float duration = 1;
  // The value the gold display shows.
  int curValue = 0;

  // Finds the UIHolder.
  void Awake() override;
  // Shows sub-panel 1 or 2.
  void Switch(int i);
  // Counts the gold display to target over duration.
  engine::Seq CountTo(int target);
  // Does nothing.
  void Buy(const std::string& i);
  // Does nothing.
  void Check();

  static void Describe(engine::ClassDef<Updater>& d);

 private:
  // goldTxt shows curValue.
  void showGold();
};

ENGINE_ENUM(Updater::WhatScreen, {{"MarketScreen", 0}})
