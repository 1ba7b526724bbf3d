/*
 * Turns the UI objects of a world into quads, in two walks over the tree. The first works out
 * which look each button gives its target graphic; the second draws each active component, with
 * texts going through cached layouts and the glyph atlas, and images through the sprite library.
 * Everything ends up in one shared batch, so the order of the calls decides what lies on top. draw
 * sets up and finally flushes that batch, and the private helpers must run between the two.
 */
#include "engine/platform/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Joystick.h"

namespace engine::platform {

namespace {

Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Dark text on light colours, light text on dark ones.
Color contrasting(const Color& c) {
  // Weighted brightness: pure green gives 0.587 and gets dark text, pure red gives 0.299 and gets
  // light text.
  float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return lum > 0.55f ? Color{0.08f, 0.08f, 0.08f, 1} : Color{0.97f, 0.97f, 0.97f, 1};
}

// The explicit target wins, then the button's image, then a graphic on the button's own object;
// the result may be null.
Graphic* targetOf(Button& b) {
  if (Graphic* g = b.targetGraphic.get()) return g;
  if (Image* i = b.image.get()) return i;
  return b.object().getComponent<Graphic>();
}

const Color kTrack{0.18f, 0.18f, 0.2f, 0.85f};
const Color kTrackFill{0.85f, 0.85f, 0.88f, 1};
const Color kControl{1, 1, 1, 1};
const Color kBoxText{0.08f, 0.08f, 0.1f, 1};

}  // namespace

// Hover moves a quarter of the way to white, so 0.4 becomes 0.55. Pressed darkens, so 1 becomes
// 0.65. Both keep alpha, while disabled goes 60% of the way to grey and halves alpha.
Color applyLook(const Color& c, ButtonLook look) {
  switch (look) {
    case ButtonLook::Normal: return c;
    case ButtonLook::Hover: return mix(c, Color{1, 1, 1, c.a}, 0.25f);
    case ButtonLook::Pressed: return Color{c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, c.a};
    case ButtonLook::Disabled: {
      Color g = mix(c, Color{0.5f, 0.5f, 0.5f, c.a}, 0.6f);
      g.a = c.a * 0.5f;
      return g;
    }
  }
  return c;
}

UiPass::UiPass(FontSet& fonts, const std::string& spriteFolder)
    : fonts_(fonts), atlas_(fonts), sprites_(spriteFolder) {}

void UiPass::draw(World& world, const Vec2& size, const UiState& state) {
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  batch_.begin(size);
  // Each button's target graphic takes the button's look.
  std::map<const Graphic*, ButtonLook> looks;
  // A separate walk, because a button's target may be an object drawn before the button itself. If
  // two buttons share a target, the one visited last decides.
  forEachUiObject(world, size, [&](const UiNode& n) {
    for (Button* b : n.object->getComponents<Button>()) {
      if (!b->isActive()) continue;
      Graphic* g = targetOf(*b);
      if (!g) continue;
      // Not interactable beats everything. A button held down while the pointer has moved off it
      // shows the hover look, not the pressed one.
      ButtonLook l = !b->interactable ? ButtonLook::Disabled
               : state.pressed == b ? (state.hovered == b ? ButtonLook::Pressed : ButtonLook::Hover)
               : state.hovered == b ? ButtonLook::Hover
                                    : ButtonLook::Normal;
      looks[g] = l;
    }
  });
  // Changing texts and sizes would let the cache grow without end. It is emptied here, between
  // frames, when no reference to a layout is in use.
  if (layouts_.size() > 4000) layouts_.clear();
  forEachUiObject(world, size, [&](const UiNode& n) {
    batch_.setDepth(n.world ? std::optional<float>(n.depth) : std::nullopt);
    for (const auto& c : n.object->components()) {
      Component* comp = c.get();
      if (!comp->isActive()) continue;
      // Graphic is tested before the controls, and a graphic that is neither image nor text
      // becomes a plain rectangle.
      if (auto* g = dynamic_cast<Graphic*>(comp)) {
        Color color = g->visibleColor();
        auto look = looks.find(g);
        if (look != looks.end()) color = applyLook(color, look->second);
        if (auto* i = dynamic_cast<Image*>(g)) image(*i, n, color);
        else if (auto* t = dynamic_cast<Text*>(g))
          widgetText(*t, n, color);
        else batch_.quad(n.rect.min, n.rect.max, color);
      } else if (auto* s = dynamic_cast<Slider*>(comp)) {
        slider(*s, n);
      } else if (auto* f = dynamic_cast<InputField*>(comp)) {
        inputField(*f, n, state);
      } else if (auto* j = dynamic_cast<Joystick*>(comp)) {
        joystick(*j, n, size);
      }
    }
  });
  // Draws the last batch. setDepth alone would not do it when the depth is already unset.
  batch_.flush();
  batch_.setDepth(std::nullopt);
}

void UiPass::widgetText(const Text& t, const UiNode& n, const Color& color) {
  float size = static_cast<float>(t.fontSize) * n.scale * layoutScale(*n.object);
  if (n.world) {
    // Far boards: whole pixels, so the layouts and glyphs cached stay few; too small to read is not drawn.
    size = std::round(size);
    // Tested after rounding: 3.6 becomes 4 and is drawn, 3.4 becomes 3 and is not.
    if (size < 4) return;
  }
  text(t.text, n.rect, size, t.alignment, color);
}

void UiPass::image(const Image& image, const UiNode& node, const Color& color) {
  ScreenRect r = node.rect;
  float fill = image.fillAmount();
  if (fill <= 0) return;
  // Cuts from the right: a rectangle from x = 100 to 300 with a fill of 0.25 ends at 150. The
  // texture's u range is cut to 0.25 too, so the picture is cropped, not squeezed.
  Vec2 max(r.min.x + (r.max.x - r.min.x) * fill, r.max.y);
  if (!image.sprite) {
    batch_.quad(r.min, max, color);
    return;
  }
  GLuint t = sprites_.texture(image.sprite->name);
  if (t) {
    batch_.quad(r.min, max, color, Fill::Texture, t, {0, 0}, {fill, 1});
    return;
  }
  // No picture: the rectangle, a frame and the sprite's name.
  batch_.quad(r.min, max, color);
  // On a nearly transparent image the frame and name are left out.
  if (color.a <= 0.05f) return;
  Color mark = contrasting(color);
  mark.a = color.a;
  // Frame and name use the full rectangle, whatever the fill amount.
  outline(r, std::max(1.0f, node.scale * 2), Color{mark.r, mark.g, mark.b, mark.a * 0.5f});
  ScreenRect inner{r.min + Vec2(4, 2) * node.scale, r.max - Vec2(4, 2) * node.scale};
  float size = std::min(18.0f * node.scale, (r.max.y - r.min.y) * 0.45f);
  if (size >= 6) text(image.sprite->name, inner, size, TextAnchor::LowerLeft, Color{mark.r, mark.g, mark.b, mark.a * 0.7f});
}

void UiPass::text(const std::string& content, const ScreenRect& rect, float size, TextAnchor alignment, const Color& color) {
  if (content.empty() || color.a <= 0) return;
  Vec2 box = rect.size();
  if (box.x <= 0 || box.y <= 0) return;
  // Sizes are keyed in quarter pixels and boxes in whole ones, so 16.0 and 16.1 share a layout
  // (both give 64). The first one to arrive determines the stored layout.
  auto key = std::make_tuple(content, static_cast<int>(std::lround(size * 4)), static_cast<int>(std::lround(box.x)),
                             static_cast<int>(std::lround(box.y)), static_cast<int>(alignment));
  auto it = layouts_.find(key);
  if (it == layouts_.end()) it = layouts_.emplace(key, fonts_.layout(content, size, box, alignment)).first;
  const TextLayout& layout = it->second;
  // Glyphs take the size the layout settled on, which may differ from the size asked for.
  int pixels = std::max(1, static_cast<int>(std::lround(layout.size)));
  // Gives the atlas a way to have the pending quads drawn while it fetches a glyph.
  auto flush = [this] { batch_.flush(); };
  for (const PlacedGlyph& g : layout.glyphs) {
    const AtlasGlyph& a = atlas_.glyph(g.face, g.index, pixels, flush);
    // Glyphs without a bitmap, such as a space, need no quad.
    if (a.width <= 0 || a.height <= 0) continue;
    Vec2 origin(std::round(rect.min.x + g.pen.x), std::round(rect.min.y + g.pen.y));
    // top is measured up from the baseline: with a top of 12 and a height of 15 the quad starts 3
    // pixels below it.
    Vec2 min(origin.x + a.left, origin.y + a.top - a.height);
    batch_.quad(min, min + Vec2(a.width, a.height), color, Fill::Glyph, atlas_.texture(), a.uv0, a.uv1);
  }
}

// The side bars stop short of the top and bottom bars, since overlapping corners would look darker
// or denser in a translucent colour.
void UiPass::outline(const ScreenRect& r, float w, const Color& c) {
  batch_.quad(r.min, {r.max.x, r.min.y + w}, c);
  batch_.quad({r.min.x, r.max.y - w}, r.max, c);
  batch_.quad({r.min.x, r.min.y + w}, {r.min.x + w, r.max.y - w}, c);
  batch_.quad({r.max.x - w, r.min.y + w}, {r.max.x, r.max.y - w}, c);
}

void UiPass::slider(const Slider& s, const UiNode& node) {
  const ScreenRect& r = node.rect;
  float span = s.maxValue - s.minValue;
  // An empty range would divide by zero and shows the slider at its start. Otherwise 2.5 in a
  // range of 0 to 10 gives 0.25.
  float t = span != 0 ? std::clamp((s.value() - s.minValue) / span, 0.0f, 1.0f) : 0.0f;
  float h = r.max.y - r.min.y;
  float cy = (r.min.y + r.max.y) * 0.5f;
  ButtonLook look = s.interactable ? ButtonLook::Normal : ButtonLook::Disabled;
  Vec2 tmin(r.min.x, cy - h * 0.18f), tmax(r.max.x, cy + h * 0.18f);
  batch_.quad(tmin, tmax, applyLook(kTrack, look));
  float x = r.min.x + (r.max.x - r.min.x) * t;
  batch_.quad(tmin, {x, tmax.y}, applyLook(kTrackFill, look));
  float d = h * 0.9f;
  // The handle is centred on the value, so at either end half of it sticks out of the rectangle.
  batch_.quad({x - d / 2, cy - d / 2}, {x + d / 2, cy + d / 2}, applyLook(kControl, look), Fill::Disc);
}

void UiPass::inputField(const InputField& f, const UiNode& node, const UiState& state) {
  const ScreenRect& r = node.rect;
  bool editing = state.editing == &f;
  // A field being edited keeps its normal look even under the pointer; its blue outline marks it
  // instead.
  ButtonLook look = !f.interactable ? ButtonLook::Disabled : editing ? ButtonLook::Normal : state.hovered == &f ? ButtonLook::Hover : ButtonLook::Normal;
  batch_.quad(r.min, r.max, applyLook(Color{0.97f, 0.97f, 0.97f, 0.95f}, look));
  outline(r, std::max(1.0f, 2 * node.scale), editing ? Color{0.2f, 0.45f, 0.95f, 1} : Color{0.3f, 0.3f, 0.33f, 1});
  // While editing, the text comes from the UI state, with a bar as the caret at its end; the
  // field's own text is not shown.
  std::string shown = editing ? state.editText + "|" : f.text;
  ScreenRect inner{r.min + Vec2(10, 4) * node.scale, r.max - Vec2(10, 4) * node.scale};
  float size = std::min(32.0f * node.scale, (r.max.y - r.min.y) * 0.6f);
  text(shown, inner, size, TextAnchor::MiddleLeft, kBoxText);
}

void UiPass::joystick(const Joystick& j, const UiNode& node, const Vec2& window) {
  // The visited node's rectangle is reused; another object is laid out on its own canvas. Hidden
  // objects and those without a canvas or layout have none.
  auto rectOf = [&](Object* o) -> std::optional<ScreenRect> {
    if (o == node.object) return node.rect;
    if (!o || !o->shownInHierarchy()) return std::nullopt;
    Canvas* c = canvasOf(*o);
    if (!c) return std::nullopt;
    float s = c->scaleFor(window);
    auto r = layoutRect(*o, c->sizeFor(window));
    if (!r) return std::nullopt;
    return ScreenRect{r->min * s, r->max * s};
  };
  Object* baseObject = joystickBase(j);
  auto base = rectOf(baseObject);
  if (!base) return;
  Vec2 c = base->center();
  float d = std::min(base->size().x, base->size().y);
  // A base with its own graphic is drawn by the main walk, so the disc only stands in for a
  // missing one.
  if (!baseObject->getComponent<Graphic>())
    batch_.quad(c - Vec2(d / 2), c + Vec2(d / 2), Color{1, 1, 1, 0.22f}, Fill::Disc);
  Object* knob = j.knob.get();
  if (knob && knob->getComponent<Graphic>()) return;  // drawn as its own image
  // Without a usable knob object, the knob's place is computed from the axes: the offset is axes
  // times handleRange, scaled to pixels.
  Vec2 k = c + j.axes() * j.handleRange * node.scale * layoutScale(*baseObject);
  float kd = d * 0.42f;
  // A knob object with a rectangle overrides both the computed place and the default size.
  if (auto kr = knob ? rectOf(knob) : std::nullopt; kr && kr->size().x > 0) {
    k = kr->center();
    kd = std::min(kr->size().x, kr->size().y);
  }
  batch_.quad(k - Vec2(kd / 2), k + Vec2(kd / 2), Color{1, 1, 1, 0.6f}, Fill::Disc);
}

}  // namespace engine::platform
