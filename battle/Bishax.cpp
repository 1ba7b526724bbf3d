#include "battle/Bishax.h"

void Bishax::Awake() {
  // TODO
}

void Bishax::Grow(int lvl) {
  // TODO
}

void Bishax::Describe(engine::ClassDef<Bishax>& d) {
  d.method("Grow", &Bishax::Grow);
}

ENGINE_REGISTER(Bishax)
