#include "battle/Snalir.h"

void Snalir::Awake() {
  // TODO
}

void Snalir::Describe(engine::ClassDef<Snalir>& d) {
}

ENGINE_REGISTER(Snalir)
