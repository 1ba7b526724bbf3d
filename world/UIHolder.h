/*
 * Gathers references to a canvas's widgets and pictures in one component, so that others need just
 * this one lookup to reach them. TriggerTalk, for instance, finds the holder by type and writes to
 * its guide text. The widget fields are engine references, while the pictures are raw sprite
 * pointers that start out null.
 */
#pragma once
// Holder of a chapter canvas's heads-up widgets and sprites, all scene data;
// other components find it by type and read its fields.
#include "battle/BattleHud.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

// Inherits the battle widgets, so code holding a UIHolder also reaches base fields such as
// GuiderText, which TriggerTalk uses.
class UIHolder : public BattleHud {
  ENGINE_DERIVED_COMPONENT(UIHolder, BattleHud)
 public:
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  // The badge fields numbered 1 to 8 are image widgets on the canvas; the sprites they could
  // display are separate fields near the end of the class.
  engine::Ref<engine::Image> Badge1;
  engine::Ref<engine::Image> Badge2;
  engine::Ref<engine::Image> Badge3;
  engine::Ref<engine::Image> Badge4;
  engine::Ref<engine::Image> Badge5;
  engine::Ref<engine::Image> Badge6;
  engine::Ref<engine::Image> Badge7;
  engine::Ref<engine::Image> Badge8;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Text> DiamondsTxt;
  engine::Ref<engine::Text> PotionTxt;
  engine::Ref<engine::Text> SuperPotionTxt;
  engine::Ref<engine::Text> ExtremePotionTxt;
  engine::Ref<engine::Text> MaxPotionTxt;
  engine::Ref<engine::Text> CapsoraTxt;
  engine::Ref<engine::Text> GreatCapsoraTxt;
  engine::Ref<engine::Text> SuperCapsoraTxt;
  engine::Ref<engine::Text> ExtremeCapsoraTxt;
  // The screens and panels are held as plain objects, which is enough to show or hide them whole.
  engine::Ref<engine::Object> regScreen;
  engine::Ref<engine::Object> pauseScreen;
  engine::Ref<engine::Object> computerScreen;
  engine::Ref<engine::Object> marketScreen;
  engine::Ref<engine::Object> Arrow1;
  engine::Ref<engine::Object> Arrow2;
  engine::Ref<engine::Object> Arrow3;
  engine::Ref<engine::Object> Arrow4;
  engine::Ref<engine::Object> Arrow5;
  engine::Ref<engine::Object> Arrow6;
  engine::Ref<engine::Object> evoPanel;
  engine::Ref<engine::Object> debrisPanel;
  engine::Ref<engine::Object> ratePanel;
  engine::Ref<engine::Button> runButton;
  // Numbered widgets are separate members, not an array, so code that starts from a slot number
  // has to choose the member itself.
  engine::Ref<engine::Button> oneButton;
  engine::Ref<engine::Button> twoButton;
  engine::Ref<engine::Button> threeButton;
  engine::Ref<engine::Button> fourButton;
  engine::Ref<engine::Button> fiveButton;
  engine::Ref<engine::Button> sixButton;
  engine::Ref<engine::Button> evolveBttn1;
  engine::Ref<engine::Button> evolveBttn2;
  engine::Ref<engine::Button> evolveBttn3;
  engine::Ref<engine::Button> evolveBttn4;
  engine::Ref<engine::Button> evolveBttn5;
  engine::Ref<engine::Button> evolveBttn6;
  engine::Ref<engine::Button> CapsoraBttn;
  engine::Ref<engine::Button> GreatCapsoraBttn;
  engine::Ref<engine::Button> SuperBttn;
  engine::Ref<engine::Button> ExtremeBttn;
  engine::Ref<engine::Button> PotionBttn;
  engine::Ref<engine::Button> SuperPotion;
  engine::Ref<engine::Button> extremPotion;
  engine::Ref<engine::Button> Maxpotion;
  // StoryLinks::partyPicture returns the address of a sprite slot in this holder, not the sprite.
  // A null result means the species is outside the panel's set, while a valid address can still
  // lead to a null sprite if the slot was not filled. Such an address must not be used after the
  // holder is gone.
  engine::Sprite* sirroden = nullptr;
  engine::Sprite* mindomin = nullptr;
  engine::Sprite* plisigox = nullptr;
  engine::Sprite* zadeshish = nullptr;
  engine::Sprite* droltax = nullptr;
  engine::Sprite* rizim = nullptr;
  engine::Sprite* dreltal = nullptr;
  engine::Sprite* vimbolta = nullptr;
  engine::Sprite* drozembom = nullptr;
  engine::Sprite* quarox = nullptr;
  engine::Sprite* gikis = nullptr;
  engine::Sprite* duvorkax = nullptr;
  engine::Sprite* mostil = nullptr;
  engine::Sprite* zazok = nullptr;
  engine::Sprite* foshamosh = nullptr;
  engine::Sprite* trarni = nullptr;
  engine::Sprite* kriri = nullptr;
  engine::Sprite* thundok = nullptr;
  engine::Sprite* zivash = nullptr;
  engine::Sprite* trivish = nullptr;
  engine::Sprite* flollun = nullptr;
  engine::Sprite* poxor = nullptr;
  engine::Sprite* bishax = nullptr;
  engine::Sprite* sneda = nullptr;
  engine::Sprite* hivun = nullptr;
  engine::Sprite* fovisil = nullptr;
  engine::Sprite* boxabi = nullptr;
  engine::Sprite* quoshom = nullptr;
  engine::Sprite* kondi = nullptr;
  engine::Sprite* faba = nullptr;
  engine::Sprite* flunol = nullptr;
  engine::Sprite* zoram = nullptr;
  engine::Sprite* plambiko = nullptr;
  engine::Sprite* trasix = nullptr;
  engine::Sprite* sizam = nullptr;
  engine::Sprite* skambobam = nullptr;
  engine::Sprite* snalir = nullptr;
  engine::Sprite* ploso = nullptr;
  engine::Sprite* krurrivim = nullptr;
  engine::Sprite* jazom = nullptr;
  engine::Sprite* gribak = nullptr;
  engine::Sprite* drerke = nullptr;
  // Badge pictures, held as sprites like the species above, and null until assigned.
  engine::Sprite* ElectricBadge = nullptr;
  engine::Sprite* GrassBadge = nullptr;
  engine::Sprite* RockBadge = nullptr;
  engine::Sprite* WaterBadge = nullptr;

  // Switch button: passes the slot to the story hub, except in the "Zemblor" scene.
  void SwitchQuorvet(const std::string& slot);
  // Does nothing.
  void UpdateMarketScreen();

  // Static, so the class can be described without an instance.
  static void Describe(engine::ClassDef<UIHolder>& d);
};
