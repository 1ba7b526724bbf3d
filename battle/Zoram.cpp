#include "battle/Zoram.h"

void Zoram::Awake() {
  // TODO
}

void Zoram::Grow(int lvl) {
  // TODO
}

void Zoram::Describe(engine::ClassDef<Zoram>& d) {
  d.method("Grow", &Zoram::Grow);
}

ENGINE_REGISTER(Zoram)
