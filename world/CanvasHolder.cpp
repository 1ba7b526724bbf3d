/*
 * Follows the hub's repel time each frame and toggles two animated panels. While time is left,
 * Update sets the repel flag; the first frame at zero clears it, plays the closing animation and
 * starts RepelOff, which hides the status object.
 */
#include "world/CanvasHolder.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

void CanvasHolder::Awake() {
  P = world().findComponent<Player_Story>();
  ui = getComponent<UIHolder>();
}

void CanvasHolder::Update() {
  // Nothing to track without a story hub.
  if (!P) return;
  float repelTime = P->RepelTime;
  if (RepelStatus && RepelStatus->shownInHierarchy() && RepelBar && RepelBar->fillAmount() != repelTime) {
    // A zero full duration shows a full bar while a repel runs, never a NaN fill.
    RepelBar->setFillAmount(maxRepelTime > 0 ? repelTime / maxRepelTime : (repelTime > 0 ? 1.0f : 0.0f));
  }
  if (repelTime > 0) {
    repel = true;
    return;
  }
  // Without this flag the closing animation would restart on every frame spent at zero.
  if (!repel) return;
  repel = false;
  if (auto* anim = RepelStatus->getComponent<engine::Animator>()) anim->PlayFromStart("RepelOut");
  start(RepelOff());
}

engine::Seq CanvasHolder::RepelOff() {
  // Gives the closing animation a second on screen before the object is hidden.
  co_await engine::wait(1);
  RepelStatus->hide();
}

void CanvasHolder::BadgePanelToggle() {
  // With h at 0 this plays BadgeOpen and h becomes 1; the next call plays BadgeClose and returns
  // it to 0.
  BadgePanel->Play(h == 0 ? "BadgeOpen" : "BadgeClose");
  h = h == 0 ? 1 : 0;
}

void CanvasHolder::QuorvetPanelToggle() {
  QuorvetPanel->Play(g == 0 ? "PPOpen" : "PPClose");
  g = g == 0 ? 1 : 0;
}

void CanvasHolder::CheckInventory() {}

void CanvasHolder::BuyBike() {}

void CanvasHolder::UseRepel(int) {}

void CanvasHolder::Describe(engine::ClassDef<CanvasHolder>& d) {
  d.field("Invetory", &CanvasHolder::Invetory)
      .field("RepelStatus", &CanvasHolder::RepelStatus)
      .field("StorePanel", &CanvasHolder::StorePanel)
      .field("RepelBar", &CanvasHolder::RepelBar)
      .field("BadgePanel", &CanvasHolder::BadgePanel)
      .field("QuorvetPanel", &CanvasHolder::QuorvetPanel);
  d.method("BadgePanelToggle", &CanvasHolder::BadgePanelToggle)
      .method("QuorvetPanelToggle", &CanvasHolder::QuorvetPanelToggle)
      .method("CheckInventory", &CanvasHolder::CheckInventory)
      .method("BuyBike", &CanvasHolder::BuyBike)
      .method("UseRepel", &CanvasHolder::UseRepel);
}

ENGINE_CLASS(CanvasHolder)
