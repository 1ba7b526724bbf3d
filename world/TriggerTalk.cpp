/*
 * Writes a character's line to the guide text shared through UIHolder when the player enters,
 * turns the character while the player stays, and clears the line on exit.
 */
#include "world/TriggerTalk.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/UIHolder.h"

void TriggerTalk::Start() { ui = world().findComponent<UIHolder>(); }

void TriggerTalk::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Looks again in case no holder existed yet when Start ran.
  if (!ui) ui = world().findComponent<UIHolder>();
  engine::Text& guide = *ui->GuiderText;
  guide.object().show();
  guide.text = person + " : " + msg;
}

void TriggerTalk::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  const engine::Vec3 at = other.gameObject().position();
  // Using the character's own height keeps the look direction level, so it does not tilt toward a
  // higher or lower player.
  object().lookAt(engine::Vec3(at.x, object().position().y, at.z));
}

void TriggerTalk::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::Text& guide = *ui->GuiderText;
  guide.text = "";
  guide.object().hide();
}

void TriggerTalk::Describe(engine::ClassDef<TriggerTalk>& d) {
  d.field("person", &TriggerTalk::person)
      .field("msg", &TriggerTalk::msg)
      .field("t", &TriggerTalk::t);
}

ENGINE_CLASS(TriggerTalk)
