#include "world/FPS.h"

void FPS::Update() {
  // TODO
}

void FPS::Describe(engine::ClassDef<FPS>& d) {
  d.field("t", &FPS::t);
}

ENGINE_REGISTER(FPS)
