#include "world/lolmovement.h"

void lolmovement::Awake() {
  // TODO
}

void lolmovement::FixedUpdate() {
  // TODO
}

void lolmovement::Describe(engine::ClassDef<lolmovement>& d) {
  d.field("Speed", &lolmovement::Speed);
}

ENGINE_REGISTER(lolmovement)
