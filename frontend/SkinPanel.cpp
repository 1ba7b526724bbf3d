#include "frontend/SkinPanel.h"

void SkinPanel::Awake() {
  // TODO
}

void SkinPanel::OnEnable() {
  // TODO
}

void SkinPanel::ChangeCharacter(std::string c) {
  // TODO
}

void SkinPanel::EquipPerson() {
  // TODO
}

engine::Sprite* SkinPanel::SpriteFor(const std::string& id) const {
  return nullptr;  // TODO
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

ENGINE_REGISTER(SkinPanel)
