#include "world/CanvasHolder.h"

void CanvasHolder::Awake() {
  // TODO
}

void CanvasHolder::Update() {
  // TODO
}

engine::Seq CanvasHolder::RepelOff() {
  co_return;  // TODO
}

void CanvasHolder::BadgePanelToggle() {
  // TODO
}

void CanvasHolder::QuorvetPanelToggle() {
  // TODO
}

void CanvasHolder::CheckInventory() {
  // TODO
}

void CanvasHolder::BuyBike() {
  // TODO
}

void CanvasHolder::UseRepel(int i) {
  // TODO
}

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

ENGINE_REGISTER(CanvasHolder)
