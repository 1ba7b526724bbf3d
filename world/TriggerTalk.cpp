#include "world/TriggerTalk.h"

void TriggerTalk::Start() {
  // TODO
}

void TriggerTalk::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void TriggerTalk::OnTriggerStay(engine::Collider& other) {
  // TODO
}

void TriggerTalk::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void TriggerTalk::Describe(engine::ClassDef<TriggerTalk>& d) {
  d.field("person", &TriggerTalk::person)
      .field("msg", &TriggerTalk::msg)
      .field("t", &TriggerTalk::t);
}

ENGINE_REGISTER(TriggerTalk)
