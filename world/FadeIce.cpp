/*
 * Start keeps the material and its colour, then a coroutine rewrites the colour each frame with a
 * falling alpha and unchanged red, green and blue. Without a renderer or material it logs a
 * warning and no fade starts.
 */
#include "world/FadeIce.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

void FadeIce::Start() {
  engine::Renderer* r = getComponent<engine::Renderer>();
  m_Material = r ? r->material() : nullptr;
  if (!m_Material) {
    world().log().warning("FadeIce on " + object().path() + ": no renderer with a material to fade");
    return;
  }
  m_Color = m_Material->color;
  start(Fade());
}

engine::Seq FadeIce::Fade() {
  float alpha = 1;
  for (;;) {
    alpha -= fadeSpeed * world().frameTime();
    m_Material->color = engine::Color{m_Color.r, m_Color.g, m_Color.b, alpha};
    co_await engine::nextFrame();
    // The loop ends only when alpha has dropped to 0 or below, so fadeSpeed must be positive.
    if (alpha <= 0) break;
  }
}

void FadeIce::Describe(engine::ClassDef<FadeIce>& d) {
  d.field("fadeSpeed", &FadeIce::fadeSpeed)
      .field("fadeColor", &FadeIce::fadeColor);
}

ENGINE_CLASS(FadeIce)
