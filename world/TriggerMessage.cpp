/*
 * Relays trigger crossings as method names sent to one receiver, filtered by the tag of the
 * entering or leaving object.
 */
#include "world/TriggerMessage.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/Manager.h"

void TriggerMessage::Start() {
  // A receiver set in the scene wins; without one and without a Manager, GO stays unset.
  if (GO) return;
  if (Manager* m = world().findComponent<Manager>()) GO = &m->object();
}

void TriggerMessage::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(TagName)) return;
  world().send(GO, Message);
  // Comes after the send, so the entry message goes out before the volume is removed.
  if (destroy) world().destroy(&object());
}

void TriggerMessage::OnTriggerExit(engine::Collider& other) {
  if (NoExitMSG || MessageLeave.empty()) return;
  if (!other.gameObject().compareTag(TagName)) return;
  world().send(GO, MessageLeave);
}

void TriggerMessage::Describe(engine::ClassDef<TriggerMessage>& d) {
  d.field("TagName", &TriggerMessage::TagName)
      .field("Message", &TriggerMessage::Message)
      .field("MessageLeave", &TriggerMessage::MessageLeave)
      .field("GO", &TriggerMessage::GO)
      .field("destroy", &TriggerMessage::destroy)
      .field("NoExitMSG", &TriggerMessage::NoExitMSG);
}

ENGINE_CLASS(TriggerMessage)
