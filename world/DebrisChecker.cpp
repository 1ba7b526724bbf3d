#include "world/DebrisChecker.h"

void DebrisChecker::Awake() {
  // TODO
}

void DebrisChecker::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void DebrisChecker::V() {
  // TODO
}

void DebrisChecker::Describe(engine::ClassDef<DebrisChecker>& d) {
  d.method("V", &DebrisChecker::V);
}

ENGINE_REGISTER(DebrisChecker)
