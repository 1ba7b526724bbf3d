#include "battle/Quoshom.h"

void Quoshom::Awake() {
  // TODO
}

void Quoshom::Describe(engine::ClassDef<Quoshom>& d) {
}

ENGINE_REGISTER(Quoshom)
