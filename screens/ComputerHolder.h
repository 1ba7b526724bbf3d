#pragma once
// The storage box screen: a three-page grid of species buttons and a side
// panel of party slots; swaps a box creature into party slot 2 .. 6.
#include <array>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

class Player_Story;
class UIHolder;

class ComputerHolder : public engine::Component {
  ENGINE_COMPONENT(ComputerHolder)
 public:
  // Found by type when created.
  engine::Ref<UIHolder> ui;
  // Page shown: 1, 2 or 3.
  int currentscreen = 0;
  engine::Ref<engine::Animator> sidePanelanim;
  engine::Ref<engine::Object> one;
  engine::Ref<engine::Object> two;
  engine::Ref<engine::Object> three;
  engine::Ref<engine::Button> sirroden;
  engine::Ref<engine::Button> mindomin;
  engine::Ref<engine::Button> plisigox;
  engine::Ref<engine::Button> zadeshish;
  engine::Ref<engine::Button> droltax;
  engine::Ref<engine::Button> rizim;
  engine::Ref<engine::Button> dreltal;
  engine::Ref<engine::Button> vimbolta;
  engine::Ref<engine::Button> drozembom;
  engine::Ref<engine::Button> quarox;
  engine::Ref<engine::Button> gikis;
  engine::Ref<engine::Button> duvorkax;
  engine::Ref<engine::Button> zazok;
  engine::Ref<engine::Button> foshamosh;
  engine::Ref<engine::Button> trarni;
  engine::Ref<engine::Button> kriri;
  engine::Ref<engine::Button> thundok;
  engine::Ref<engine::Button> zivash;
  engine::Ref<engine::Button> trivish;
  engine::Ref<engine::Button> flollun;
  engine::Ref<engine::Button> poxor;
  engine::Ref<engine::Button> bishax;
  engine::Ref<engine::Button> sneda;
  engine::Ref<engine::Button> hivun;
  engine::Ref<engine::Button> fovisil;
  engine::Ref<engine::Button> boxabi;
  engine::Ref<engine::Button> quoshom;
  engine::Ref<engine::Button> kondi;
  engine::Ref<engine::Button> faba;
  engine::Ref<engine::Button> zoram;
  engine::Ref<engine::Button> trasix;
  engine::Ref<engine::Button> snalir;
  engine::Ref<engine::Button> ploso;
  engine::Ref<engine::Button> gribak;
  engine::Ref<engine::Button> drerke;
  engine::Ref<engine::Button> sidePanel1;
  engine::Ref<engine::Button> sidePanel2;
  engine::Ref<engine::Button> sidePanel3;
  engine::Ref<engine::Button> sidePanel4;
  engine::Ref<engine::Button> sidePanel5;
  engine::Ref<engine::Button> sidePanel6;
  engine::Sprite* def = nullptr;
  // The species last picked in the grid.
  std::string current;
  engine::Ref<Player_Story> p;

  // Finds the hub and the UIHolder.
  void Awake() override;
  // Builds the side panel pictures and the grid, then shows page 1.
  void Start() override;
  // Picks a species and opens the side panel.
  void Current(const std::string& n);
  // Puts the picked species into party slot 2 .. 6 (the first empty slot
  // when the pressed one lies past it); refuses a species already in the party.
  void ChangeQuorvet(int slot);
  // Turns the page: "R" next, "L" previous.
  void SwitchScreen(const std::string& direction);
  // Closes the side panel.
  void PanelGO();
  // Side panel picture of a slot.
  void CheckPanel(int panel, const std::string& pp);
  // Pressable state and pictures of the grid.
  void CheckOneScreen();
  // Makes a species in the party unpickable.
  void D(const std::string& qvt);
  // New side panel picture, then the panel closes 2 seconds later.
  engine::Seq CheckPanelScreen(int panel, std::string pp);

  static void Describe(engine::ClassDef<ComputerHolder>& d);

 private:
  // The hub's slot fields, slot 1 first.
  std::array<std::string*, 6> slots() const;
  // Side panel button 1 .. 6, or nullptr for another number.
  engine::Ref<engine::Button>* sidePanel(int panel);
  // The side panel: the object of its animator.
  engine::Ref<engine::Object> sidePanelObject() const;
  // Side panel picture of a species of the side-panel set; others change nothing.
  void showSidePicture(int panel, const std::string& pp);
};
