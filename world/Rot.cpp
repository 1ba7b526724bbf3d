#include "world/Rot.h"

void Rot::FixedUpdate() {
  // TODO
}

void Rot::Describe(engine::ClassDef<Rot>& d) {
  (void)d;
}

ENGINE_REGISTER(Rot)
