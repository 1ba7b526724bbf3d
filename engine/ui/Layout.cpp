#include "engine/ui/Layout.h"

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// A 2D map p -> offset + scale * p from an object's own layout space to the canvas.
struct Placement {
  ScreenRect local;  // the rectangle in the parent's layout space
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 toCanvas(const Vec2& p) const { return offset + scale * p; }
};

std::optional<Placement> place(const Object& o, const Vec2& canvasSize, const Object* screenRoot) {
  const Placement screen{ScreenRect{{0, 0}, canvasSize}, {0, 0}, {1, 1}};
  if (o.getComponent<Canvas>()) return screen;
  std::optional<Placement> parent;
  if (&o == screenRoot) parent = screen;
  else if (o.parent()) parent = place(*o.parent(), canvasSize, screenRoot);
  if (!parent) return std::nullopt;
  const RectLayout& r = o.rect();
  const ScreenRect& pr = parent->local;
  Vec2 boxMin = pr.min + pr.size() * r.anchorMin;
  Vec2 boxMax = pr.min + pr.size() * r.anchorMax;
  Vec2 size = (boxMax - boxMin) + r.size;
  Vec2 pivotPoint = boxMin + (boxMax - boxMin) * r.pivot + o.anchoredPosition();
  ScreenRect local{pivotPoint - size * r.pivot, pivotPoint - size * r.pivot + size};
  // The object's scale works about its pivot, for it and its children.
  Vec2 s(o.localScale().x, o.localScale().y);
  Placement out;
  out.local = local;
  out.scale = parent->scale * s;
  out.offset = parent->toCanvas(pivotPoint) - out.scale * pivotPoint;
  return out;
}

}  // namespace

float layoutScale(const Object& object) {
  float s = 1.0f;
  for (const Object* o = &object; o && !o->getComponent<Canvas>(); o = o->parent()) s *= o->localScale().y;
  return s;
}

Canvas* canvasOf(const Object& object) { return object.getComponentInParent<Canvas>(); }

std::optional<ScreenRect> layoutRect(const Object& object, const Vec2& canvasSize, const Object* screenRoot) {
  auto p = place(object, canvasSize, screenRoot);
  if (!p) return std::nullopt;
  Vec2 a = p->toCanvas(p->local.min), b = p->toCanvas(p->local.max);
  return ScreenRect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
