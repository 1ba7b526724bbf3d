/*
 * Keeps two skin ids apart: the one worn, a copy of the encrypted "Character" entry, and the one
 * last clicked. ChangeCharacter only records a click and sets the equip button; EquipPerson makes
 * that choice the stored one and refreshes the picture. OnEnable reloads the stored id each time,
 * whereas Awake reads the language just once.
 */
#include "frontend/SkinPanel.h"

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "frontend/Labels.h"

void SkinPanel::Awake() { l = Prefs::GetInt("Language"); }

void SkinPanel::OnEnable() {
  currentCharacter = EncryptedPrefs::GetString("Character");
  FreeTxt->object().show();
  // Any language number but 1 and 2 leaves the labels as they are.
  if (l == 2) {
    labels::set(FreeTxt, "Gratis");
    labels::set(Title, "Pieles");
    labels::set(CurrentSkin, "Piel actual");
    labels::set(Equip, "Equipo");
  } else if (l == 1) {
    labels::set(FreeTxt, "Free");
    labels::set(Title, "Skins");
    labels::set(CurrentSkin, "Current Skin");
    labels::set(Equip, "Equip");
  }
  ShowCurrent();
  // Off until a skin is clicked, since CharacterToBuy may be empty or left from an earlier
  // opening.
  EquipButton->interactable = false;
}

void SkinPanel::ChangeCharacter(std::string c) {
  CharacterToBuy = c;
  // Equipping is offered for any other skin of the six; the worn one cannot
  // be equipped again.
  EquipButton->interactable = c != currentCharacter && IsSkin(c);
}

void SkinPanel::EquipPerson() {
  // Tested here as well, without relying on the button's state; an empty choice fails too.
  if (!IsSkin(CharacterToBuy)) {
    // Nothing (or no known skin) chosen: the stored choice stands.
    world().log().warning(displayName() + ": no skin chosen to equip (\"" + CharacterToBuy + "\")");
    return;
  }
  EncryptedPrefs::SetString("Character", CharacterToBuy);
  currentCharacter = EncryptedPrefs::GetString("Character");
  ShowCurrent();
  EquipButton->interactable = false;
}

bool SkinPanel::IsSkin(const std::string& id) {
  // Keep these ids in step with SpriteFor: one missing here cannot be equipped, one missing there
  // leaves the old picture showing.
  for (const char* s : {"Tarvo", "Dastro", "Pelliver", "Malvus", "Anna", "Dude1"})
    if (id == s) return true;
  return false;
}

void SkinPanel::ShowCurrent() {
  // An empty or unknown id, or a skin without a picture, leaves the picture.
  if (engine::Sprite* s = SpriteFor(currentCharacter)) CurIMG->sprite = s;
}

engine::Sprite* SkinPanel::SpriteFor(const std::string& id) const {
  if (id == "Tarvo") return Tarvo;
  if (id == "Dastro") return Dastro;
  if (id == "Pelliver") return Pelliver;
  if (id == "Malvus") return Malvus;
  if (id == "Dude1") return Dude1;
  if (id == "Anna") return Anna;
  return nullptr;
}

void SkinPanel::Describe(engine::ClassDef<SkinPanel>& d) {
  d.field("FreeTxt", &SkinPanel::FreeTxt)
      .field("Title", &SkinPanel::Title)
      .field("CurrentSkin", &SkinPanel::CurrentSkin)
      .field("Equip", &SkinPanel::Equip)
      .field("CurIMG", &SkinPanel::CurIMG)
      .field("Tarvo", &SkinPanel::Tarvo)
      .field("Dastro", &SkinPanel::Dastro)
      .field("Pelliver", &SkinPanel::Pelliver)
      .field("Malvus", &SkinPanel::Malvus)
      .field("Dude1", &SkinPanel::Dude1)
      .field("Anna", &SkinPanel::Anna)
      .field("EquipButton", &SkinPanel::EquipButton)
      .method("ChangeCharacter", &SkinPanel::ChangeCharacter)
      .method("EquipPerson", &SkinPanel::EquipPerson);
}

ENGINE_CLASS(SkinPanel)
