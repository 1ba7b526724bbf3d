#include "world/TriggerObjec.h"

void TriggerObjec::Update() {
  // TODO
}

void TriggerObjec::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void TriggerObjec::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void TriggerObjec::Describe(engine::ClassDef<TriggerObjec>& d) {
  d.field("GOToSetFalse", &TriggerObjec::GOToSetFalse);
}

ENGINE_REGISTER(TriggerObjec)
