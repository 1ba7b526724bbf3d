#include "battle/Zadeshish.h"

void Zadeshish::Awake() {
  // TODO
}

void Zadeshish::Grow(int lvl) {
  // TODO
}

void Zadeshish::Describe(engine::ClassDef<Zadeshish>& d) {
  d.method("Grow", &Zadeshish::Grow);
}

ENGINE_REGISTER(Zadeshish)
