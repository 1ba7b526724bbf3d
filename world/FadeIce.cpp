#include "world/FadeIce.h"

void FadeIce::Start() {
  // TODO
}

engine::Seq FadeIce::Fade() {
  co_return;  // TODO
}

void FadeIce::Describe(engine::ClassDef<FadeIce>& d) {
  d.field("fadeSpeed", &FadeIce::fadeSpeed)
      .field("fadeColor", &FadeIce::fadeColor);
}

ENGINE_REGISTER(FadeIce)
