#include "world/CaveTrigger.h"

void CaveTrigger::Awake() {
  // TODO
}

void CaveTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq CaveTrigger::Warp(engine::Ref<engine::Object> who) {
  co_return;  // TODO
}

void CaveTrigger::Describe(engine::ClassDef<CaveTrigger>& d) {
  d.field("GoToSpot", &CaveTrigger::GoToSpot);
}

ENGINE_REGISTER(CaveTrigger)
