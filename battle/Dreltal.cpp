#include "battle/Dreltal.h"

void Dreltal::Awake() {
  // TODO
}

void Dreltal::Grow(int lvl) {
  // TODO
}

void Dreltal::Describe(engine::ClassDef<Dreltal>& d) {
  d.method("Grow", &Dreltal::Grow);
}

ENGINE_REGISTER(Dreltal)
