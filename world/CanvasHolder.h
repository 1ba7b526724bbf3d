#pragma once
// Overworld canvas driver beside UIHolder: the repel bar and its run-out
// animation, and the badge and party panel toggles.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

class Player_Story;
class UIHolder;

class CanvasHolder : public engine::Component {
  ENGINE_COMPONENT(CanvasHolder)
 public:
  // Inventory screen, hidden when a battle starts.
  engine::Ref<engine::Object> Invetory;
  engine::Ref<engine::Object> RepelStatus;
  engine::Ref<engine::Object> StorePanel;
  engine::Ref<engine::Image> RepelBar;
  engine::Ref<engine::Animator> BadgePanel;
  engine::Ref<engine::Animator> QuorvetPanel;
  // Found when created.
  engine::Ref<Player_Story> P;
  engine::Ref<UIHolder> ui;
  // Full repel duration.
  float maxRepelTime = 0;
  // Badge panel open flag.
  int h = 0;
  // Party panel open flag.
  int g = 0;
  // A repel was seen running.
  bool repel = false;

  // Finds the hub and the UIHolder on the same object.
  void Awake() override;
  // Repel bar and the end-of-repel animation.
  void Update() override;
  // Hides the repel status a second after it runs out.
  engine::Seq RepelOff();
  // Opens or closes the badge panel.
  void BadgePanelToggle();
  // Opens or closes the party panel.
  void QuorvetPanelToggle();
  // Does nothing.
  void CheckInventory();
  // Does nothing.
  void BuyBike();
  // Does nothing.
  void UseRepel(int i);

  static void Describe(engine::ClassDef<CanvasHolder>& d);
};
