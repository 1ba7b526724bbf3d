#include "frontend/Fade.h"

void Fade::OnEnable() {
  // TODO
}

void Fade::Describe(engine::ClassDef<Fade>& d) {
  (void)d;
}

ENGINE_REGISTER(Fade)
