/*
 * The trigger callbacks only record whether the player is inside; Update applies that to the
 * target.
 */
#include "world/TriggerObjec.h"

#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"

void TriggerObjec::Update() {
  engine::Object& target = *GOToSetFalse;
  // Writes only on a mismatch, which also reverts a change made to the target elsewhere.
  if (inside != target.shown()) target.setShown(inside);
}

void TriggerObjec::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) inside = true;
}

void TriggerObjec::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) inside = false;
}

void TriggerObjec::Describe(engine::ClassDef<TriggerObjec>& d) {
  d.field("GOToSetFalse", &TriggerObjec::GOToSetFalse);
}

ENGINE_CLASS(TriggerObjec)
