/*
 * Sets a group's visibility from the player's crossings, with a delayed first setting for a player
 * who starts outside.
 */
#include "world/TriggerOptimize.h"

#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"

void TriggerOptimize::Start() { start(Postpone()); }

void TriggerOptimize::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  InTrigger = true;
  // With TurnOnWhenLeave this comparison is false, so entering hides the group and leaving shows
  // it; TurnOffWhenLeave does the reverse.
  setGroup(Option == T::TurnOffWhenLeave);
}

void TriggerOptimize::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  InTrigger = false;
  setGroup(Option == T::TurnOnWhenLeave);
}

engine::Seq TriggerOptimize::Postpone() {
  co_await engine::wait(0.1f);
  // An entry during the wait has already set the group, so it is left alone.
  if (!InTrigger) setGroup(Option == T::TurnOnWhenLeave);
}

void TriggerOptimize::setGroup(bool shown) {
  for (const engine::Ref<engine::Object>& o : GO)
    if (o) o->setShown(shown);
}

void TriggerOptimize::Describe(engine::ClassDef<TriggerOptimize>& d) {
  d.field("Option", &TriggerOptimize::Option)
      .field("GO", &TriggerOptimize::GO);
}

ENGINE_CLASS(TriggerOptimize)
