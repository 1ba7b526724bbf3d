#include "world/TriggerText.h"

void TriggerText::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void TriggerText::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void TriggerText::Describe(engine::ClassDef<TriggerText>& d) {
  d.field("t", &TriggerText::t)
      .field("Msg", &TriggerText::Msg);
}

ENGINE_REGISTER(TriggerText)
