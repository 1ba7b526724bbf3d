#include "world/TriggerOptimize.h"

void TriggerOptimize::Start() {
  // TODO
}

void TriggerOptimize::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void TriggerOptimize::OnTriggerExit(engine::Collider& other) {
  // TODO
}

engine::Seq TriggerOptimize::Postpone() {
  co_return;  // TODO
}

void TriggerOptimize::Describe(engine::ClassDef<TriggerOptimize>& d) {
  d.field("Option", &TriggerOptimize::Option)
      .field("GO", &TriggerOptimize::GO);
}

ENGINE_REGISTER(TriggerOptimize)
