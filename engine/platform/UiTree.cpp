/*
 * Walks the object hierarchy from its roots, works out each UI object's rectangle in window pixels
 * and hands it to a callback. Finding the control under a point uses the same walk, so hits follow
 * the order in which objects are visited. Nothing is stored between calls; each walk computes the
 * layout anew.
 */
#include "engine/platform/UiTree.h"

#include "engine/core/Object.h"
#include "engine/input/Joystick.h"

namespace engine::platform {

namespace {

void walk(Object& o, Canvas* canvas, const Vec2& window, const std::function<void(const UiNode&)>& visit) {
  // Returning here skips the children as well.
  if (!o.shown() || o.destroying()) return;
  Canvas* own = o.getComponent<Canvas>();
  // A nested canvas replaces the outer one for its own object and everything below it.
  if (own) canvas = own;
  if (canvas) {
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.scale = canvas->scaleFor(window);
    // Layout works in canvas units, and the scale turns them into pixels: at a scale of 2, x = 50
    // becomes 100. An object without a rectangle is not visited, but its children still are.
    auto r = layoutRect(o, canvas->sizeFor(window));
    if (r) {
      node.rect = ScreenRect{r->min * node.scale, r->max * node.scale};
      visit(node);
    }
  }
  // Copy: a visit may not change the hierarchy, but children may be many.
  for (Object* c : o.children()) walk(*c, canvas, window, visit);
}

bool interactable(Component* c) {
  if (!c->isActive()) return false;
  if (auto* b = dynamic_cast<Button*>(c)) return b->interactable;
  if (auto* s = dynamic_cast<Slider*>(c)) return s->interactable;
  if (auto* f = dynamic_cast<InputField*>(c)) return f->interactable;
  return true;
}

}  // namespace

void forEachUiObject(World& world, const Vec2& window, const std::function<void(const UiNode&)>& visit) {
  for (Object* o : world.objects())
    if (!o->parent()) walk(*o, nullptr, window, visit);
}

// Falls back to the joystick's own object, so the result is not null.
Object* joystickBase(const Joystick& joystick) {
  Object* b = joystick.base.get();
  return b ? b : &joystick.object();
}

Component* controlAt(World& world, const Vec2& window, const Vec2& point, bool* covered) {
  Component* found = nullptr;
  if (covered) *covered = false;
  forEachUiObject(world, window, [&](const UiNode& n) {
    if (!n.rect.contains(point)) return;
    for (const auto& c : n.object->components()) {
      Component* comp = c.get();
      bool control = dynamic_cast<Button*>(comp) || dynamic_cast<Slider*>(comp) || dynamic_cast<InputField*>(comp);
      // Set for controls that are not interactable too, so the caller can tell a disabled control
      // from empty space.
      if (control && comp->isActive() && covered) *covered = true;
      // Later visits overwrite earlier ones, so among overlapping interactable controls the last
      // visited wins.
      if (control && interactable(comp)) found = comp;
    }
  });
  // A joystick's base counts where its object, or its base object, is under the point.
  forEachUiObject(world, window, [&](const UiNode& n) {
    for (Joystick* j : n.object->getComponents<Joystick>()) {
      if (!j->isActive()) continue;
      Object* base = joystickBase(*j);
      // The base may be a different object from the one visited; its rectangle is then computed
      // from its own canvas.
      auto r = base == n.object ? std::optional<ScreenRect>(n.rect) : std::nullopt;
      if (!r && base->shownInHierarchy()) {
        if (Canvas* cv = canvasOf(*base)) {
          float s = cv->scaleFor(window);
          if (auto br = layoutRect(*base, cv->sizeFor(window))) r = ScreenRect{br->min * s, br->max * s};
        }
      }
      if (r && r->contains(point)) {
        if (covered) *covered = true;
        // A joystick is taken only if no other control was found, and of several joysticks the
        // first one visited is kept.
        if (!found) found = j;
      }
    }
  });
  return found;
}

}  // namespace engine::platform
