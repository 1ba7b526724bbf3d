#include "battle/Trarni.h"

void Trarni::Awake() {
  // TODO
}

void Trarni::Describe(engine::ClassDef<Trarni>& d) {
}

ENGINE_REGISTER(Trarni)
