#include "battle/Foshamosh.h"

void Foshamosh::Awake() {
  // TODO
}

void Foshamosh::Grow(int lvl) {
  // TODO
}

void Foshamosh::Describe(engine::ClassDef<Foshamosh>& d) {
  d.method("Grow", &Foshamosh::Grow);
}

ENGINE_REGISTER(Foshamosh)
