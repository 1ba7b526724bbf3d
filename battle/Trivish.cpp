#include "battle/Trivish.h"

void Trivish::Awake() {
  // TODO
}

void Trivish::Grow(int lvl) {
  // TODO
}

void Trivish::Describe(engine::ClassDef<Trivish>& d) {
  d.method("Grow", &Trivish::Grow);
}

ENGINE_REGISTER(Trivish)
