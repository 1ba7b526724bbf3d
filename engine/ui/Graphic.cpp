/*
 * Runs an alpha fade and a tint fade independently over a graphic's own colour. Starting one steps
 * it at once and, if unfinished, lists the graphic in the world's shared FadingGraphics; the
 * late-frame hook empties that list, advances each live graphic and lists it again while it still
 * fades.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/ui/UiModule.h"

namespace engine {

Color Graphic::visibleColor() const {
  Color c = color * tint_;
  c.a *= alpha_;
  return c;
}

void Graphic::crossFadeAlpha(float target, float duration) {
  alphaFade_ = CrossFade{true, 0, duration, world().frameCount(), Color{0, 0, 0, alpha_}, Color{0, 0, 0, target}};
  step(alphaFade_, world().frameTime(), true);
  if (alphaFade_.active) track();
}

void Graphic::crossFadeColor(const Color& target, float duration, bool withAlpha) {
  tintWithAlpha_ = withAlpha;
  Color to = target;
  // With equal alpha at both ends, the mix leaves the tint's alpha where it is.
  if (!withAlpha) to.a = tint_.a;
  tintFade_ = CrossFade{true, 0, duration, world().frameCount(), tint_, to};
  step(tintFade_, world().frameTime(), false);
  if (tintFade_.active) track();
}

void Graphic::track() {
  auto& items = world().classState<FadingGraphics>().items;
  Ref<Graphic> self(this);
  // Both fades may run at once; a second entry would advance them twice a frame.
  if (std::find(items.begin(), items.end(), self) == items.end()) items.push_back(self);
}

void Graphic::step(CrossFade& f, float dt, bool alphaOnly) {
  if (!f.active) return;
  f.elapsed += dt;
  // A duration of 0 or less ends in the first step; 0.5 elapsed of 2 gives t = 0.25.
  float t = f.duration <= 0 ? 1.0f : std::min(1.0f, f.elapsed / f.duration);
  auto mix = [t](float a, float b) { return t >= 1.0f ? b : a + (b - a) * t; };
  if (alphaOnly) {
    alpha_ = mix(f.from.a, f.to.a);
  } else {
    tint_ = Color{mix(f.from.r, f.to.r), mix(f.from.g, f.to.g), mix(f.from.b, f.to.b), mix(f.from.a, f.to.a)};
  }
  if (t >= 1.0f) f.active = false;
}

void Graphic::advanceFades(float dt, int64_t frame) {
  if (alphaFade_.active && alphaFade_.startedFrame != frame) step(alphaFade_, dt, true);
  if (tintFade_.active && tintFade_.startedFrame != frame) step(tintFade_, dt, false);
}

void Graphic::Describe(ClassDef<Graphic>& d) {
  d.field("color", &Graphic::color);
}

ENGINE_CLASS(Graphic)

void UiModule::onLateFrame(World& w, float dt) {
  auto& items = w.classState<FadingGraphics>().items;
  std::vector<Ref<Graphic>> now;
  // Swapped out first, so track() can refill the shared list without disturbing this loop.
  now.swap(items);
  for (auto& r : now) {
    Graphic* g = r.get();
    if (!g) continue;
    g->advanceFades(dt, w.frameCount());
    if (g->fading()) g->track();
  }
}

}  // namespace engine
