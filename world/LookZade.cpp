#include "world/LookZade.h"

void LookZade::Start() {
  // TODO
}

void LookZade::Update() {
  // TODO
}

void LookZade::Describe(engine::ClassDef<LookZade>& d) {
  d.field("target", &LookZade::target);
}

ENGINE_REGISTER(LookZade)
