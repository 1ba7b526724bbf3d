#include "battle/Rizim.h"

void Rizim::Awake() {
  // TODO
}

void Rizim::Grow(int lvl) {
  // TODO
}

void Rizim::Describe(engine::ClassDef<Rizim>& d) {
  d.method("Grow", &Rizim::Grow);
}

ENGINE_REGISTER(Rizim)
