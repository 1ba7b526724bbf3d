#include "world/Look.h"

void Look::Start() {
  // TODO
}

void Look::Update() {
  // TODO
}

void Look::Describe(engine::ClassDef<Look>& d) {
  d.field("target", &Look::target);
}

ENGINE_REGISTER(Look)
