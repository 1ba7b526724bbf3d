#include "world/KessilTrigger.h"

void KessilTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void KessilTrigger::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void KessilTrigger::Describe(engine::ClassDef<KessilTrigger>& d) {
  (void)d;
}

ENGINE_REGISTER(KessilTrigger)
