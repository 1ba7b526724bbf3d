#include "battle/Droltax.h"

void Droltax::Awake() {
  // TODO
}

void Droltax::Grow(int lvl) {
  // TODO
}

void Droltax::Describe(engine::ClassDef<Droltax>& d) {
  d.method("Grow", &Droltax::Grow);
}

ENGINE_REGISTER(Droltax)
