#include "battle/Gikis.h"

void Gikis::Awake() {
  // TODO
}

void Gikis::Describe(engine::ClassDef<Gikis>& d) {
}

ENGINE_REGISTER(Gikis)
