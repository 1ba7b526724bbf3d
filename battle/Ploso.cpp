#include "battle/Ploso.h"

void Ploso::Awake() {
  // TODO
}

void Ploso::Grow(int lvl) {
  // TODO
}

void Ploso::Describe(engine::ClassDef<Ploso>& d) {
  d.method("Grow", &Ploso::Grow);
}

ENGINE_REGISTER(Ploso)
