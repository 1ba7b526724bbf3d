#include "battle/Trasix.h"

void Trasix::Awake() {
  // TODO
}

void Trasix::Describe(engine::ClassDef<Trasix>& d) {
}

ENGINE_REGISTER(Trasix)
