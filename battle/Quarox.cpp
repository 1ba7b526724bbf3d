#include "battle/Quarox.h"

void Quarox::Awake() {
  // TODO
}

void Quarox::Describe(engine::ClassDef<Quarox>& d) {
}

ENGINE_REGISTER(Quarox)
