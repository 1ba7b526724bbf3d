#include "battle/Poxor.h"

void Poxor::Start() {
  // TODO
}

void Poxor::Describe(engine::ClassDef<Poxor>& d) {
}

ENGINE_REGISTER(Poxor)
