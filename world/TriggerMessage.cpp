#include "world/TriggerMessage.h"

void TriggerMessage::Start() {
  // TODO
}

void TriggerMessage::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void TriggerMessage::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void TriggerMessage::Describe(engine::ClassDef<TriggerMessage>& d) {
  d.field("TagName", &TriggerMessage::TagName)
      .field("Message", &TriggerMessage::Message)
      .field("MessageLeave", &TriggerMessage::MessageLeave)
      .field("GO", &TriggerMessage::GO)
      .field("destroy", &TriggerMessage::destroy)
      .field("NoExitMSG", &TriggerMessage::NoExitMSG);
}

ENGINE_REGISTER(TriggerMessage)
