#include "battle/Kondi.h"

void Kondi::Awake() {
  // TODO
}

void Kondi::Grow(int lvl) {
  // TODO
}

void Kondi::Describe(engine::ClassDef<Kondi>& d) {
  d.method("Grow", &Kondi::Grow);
}

ENGINE_REGISTER(Kondi)
