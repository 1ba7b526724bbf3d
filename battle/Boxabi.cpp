#include "battle/Boxabi.h"

void Boxabi::Awake() {
  // TODO
}

void Boxabi::Grow(int lvl) {
  // TODO
}

void Boxabi::Describe(engine::ClassDef<Boxabi>& d) {
  d.method("Grow", &Boxabi::Grow);
}

ENGINE_REGISTER(Boxabi)
