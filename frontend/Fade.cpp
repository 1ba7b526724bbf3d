#include "frontend/Fade.h"

#include "engine/Describe.h"
#include "engine/Object.h"

void Fade::OnEnable() {
  i = object().getComponent<engine::Image>();
  i->crossFadeAlpha(0.0f, 1.0f);
}

void Fade::Describe(engine::ClassDef<Fade>& d) {
  (void)d;
}

ENGINE_CLASS(Fade)
