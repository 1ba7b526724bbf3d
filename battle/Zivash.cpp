#include "battle/Zivash.h"

void Zivash::Awake() {
  // TODO
}

void Zivash::Grow(int lvl) {
  // TODO
}

void Zivash::Describe(engine::ClassDef<Zivash>& d) {
  d.method("Grow", &Zivash::Grow);
}

ENGINE_REGISTER(Zivash)
