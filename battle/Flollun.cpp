#include "battle/Flollun.h"

void Flollun::Awake() {
  // TODO
}

void Flollun::Describe(engine::ClassDef<Flollun>& d) {
}

ENGINE_REGISTER(Flollun)
