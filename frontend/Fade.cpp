/*
 * Starts a one-second fade to transparent on being enabled, which Init::LoadAssetsThen triggers
 * through setEnabled.
 */
#include "frontend/Fade.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

void Fade::OnEnable() {
  i = object().getComponent<engine::Image>();
  i->crossFadeAlpha(0.0f, 1.0f);
}

void Fade::Describe(engine::ClassDef<Fade>& d) {
  (void)d;
}

ENGINE_CLASS(Fade)
