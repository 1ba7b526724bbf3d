#include "world/FogTrigger.h"

void FogTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void FogTrigger::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void FogTrigger::Describe(engine::ClassDef<FogTrigger>& d) {
  d.field("fogColor", &FogTrigger::fogColor)
      .field("density", &FogTrigger::density);
}

ENGINE_REGISTER(FogTrigger)
