#include "battle/Drerke.h"

void Drerke::Awake() {
  // TODO
}

void Drerke::Describe(engine::ClassDef<Drerke>& d) {
}

ENGINE_REGISTER(Drerke)
