#include "battle/Vimbolta.h"

void Vimbolta::Awake() {
  // TODO
}

void Vimbolta::Grow(int lvl) {
  // TODO
}

void Vimbolta::Describe(engine::ClassDef<Vimbolta>& d) {
  d.method("Grow", &Vimbolta::Grow);
}

ENGINE_REGISTER(Vimbolta)
