#pragma once
// Picks the player skin from six and keeps it in the encrypted "Character".
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class SkinPanel : public engine::Component {
  ENGINE_COMPONENT(SkinPanel)
 public:
  // The stored "Language".
  int l = 0;
  // Reads "Free" or "Gratis".
  engine::Ref<engine::Text> FreeTxt;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> CurrentSkin;
  engine::Ref<engine::Text> Equip;
  // Picture of the current skin.
  engine::Ref<engine::Image> CurIMG;
  // One picture per skin id.
  engine::Sprite* Tarvo = nullptr;
  engine::Sprite* Dastro = nullptr;
  engine::Sprite* Pelliver = nullptr;
  engine::Sprite* Malvus = nullptr;
  engine::Sprite* Dude1 = nullptr;
  engine::Sprite* Anna = nullptr;
  engine::Ref<engine::Button> EquipButton;
  // The stored skin id.
  std::string currentCharacter;
  // The skin id last chosen.
  std::string CharacterToBuy;

  // Reads the language.
  void Awake() override;
  // Refreshes the panel.
  void OnEnable() override;
  // A skin's button: remembers the choice; offers equipping for a skin not worn.
  void ChangeCharacter(std::string c);
  // Stores the chosen skin and shows it.
  void EquipPerson();

  static void Describe(engine::ClassDef<SkinPanel>& d);

 private:
  // One of the six skin ids.
  static bool IsSkin(const std::string& id);
  // Shows the picture of currentCharacter.
  void ShowCurrent();
  // The picture of a skin id; null for an empty or unknown id.
  engine::Sprite* SpriteFor(const std::string& id) const;
};
