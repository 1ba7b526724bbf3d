#include "world/LoseTrigger.h"

void LoseTrigger::Awake() {
  // TODO
}

void LoseTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void LoseTrigger::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void LoseTrigger::Describe(engine::ClassDef<LoseTrigger>& d) {
  (void)d;
}

ENGINE_REGISTER(LoseTrigger)
