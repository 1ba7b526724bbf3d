#pragma once
// The overworld party panel: per slot a picture, a level line and a health
// line, an arrow on the current creature, and the slot buttons that choose it.
#include <array>
#include <string>

#include "engine/ui/Widgets.h"
#include "world/PartyDisplay.h"

class Executer;
class Player_Story;
class UIHolder;

class PanelSync : public PartyDisplay {
  ENGINE_DERIVED_COMPONENT(PanelSync, PartyDisplay)
 public:
  // Found by type when created.
  engine::Ref<Executer> E;
  engine::Ref<UIHolder> ui;
  engine::Ref<Player_Story> p;
  engine::Ref<engine::Image> I1;
  engine::Ref<engine::Image> I2;
  engine::Ref<engine::Image> I3;
  engine::Ref<engine::Image> I4;
  engine::Ref<engine::Image> I5;
  engine::Ref<engine::Image> I6;
  engine::Ref<engine::Text> LText1;
  engine::Ref<engine::Text> LText2;
  engine::Ref<engine::Text> LText3;
  engine::Ref<engine::Text> LText4;
  engine::Ref<engine::Text> LText5;
  engine::Ref<engine::Text> LText6;
  engine::Ref<engine::Text> HText1;
  engine::Ref<engine::Text> HText2;
  engine::Ref<engine::Text> HText3;
  engine::Ref<engine::Text> HText4;
  engine::Ref<engine::Text> HText5;
  engine::Ref<engine::Text> HText6;

  // Finds the UIHolder, the hub and the resolver.
  void Awake() override;
  // Refreshes lines, pictures, arrow and buttons.
  void OnEnable() override;
  // Hides the arrows, then refreshes.
  void Start() override;
  // Level lines, slot pictures and the current-creature arrow.
  void Check() override;
  // The six health lines.
  void CheckHealth() override;
  // Slot buttons 2 .. 6 pressable exactly when their slot is filled.
  void CheckButtons() override;
  engine::Image& slotPicture(int slot) override;
  // Makes the creature of a slot the current one and stores it.
  void ChangeCurrentQVT(int slot);

  static void Describe(engine::ClassDef<PanelSync>& d);

 private:
  // The hub's slot fields, slot 1 first.
  std::array<const std::string*, 6> slots() const;
};
