#include "battle/Plisigox.h"

void Plisigox::Awake() {
  // TODO
}

void Plisigox::Grow(int lvl) {
  // TODO
}

void Plisigox::ReplaceMove(int slot, const std::string& move) {
  // TODO
}

void Plisigox::Describe(engine::ClassDef<Plisigox>& d) {
  d.method("Grow", &Plisigox::Grow);
}

ENGINE_REGISTER(Plisigox)
