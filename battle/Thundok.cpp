#include "battle/Thundok.h"

void Thundok::Awake() {
  // TODO
}

void Thundok::Grow(int lvl) {
  // TODO
}

void Thundok::Describe(engine::ClassDef<Thundok>& d) {
  d.method("Grow", &Thundok::Grow);
}

ENGINE_REGISTER(Thundok)
