/*
 * Walks the shown UI objects canvas by canvas, turning each layout rectangle into window pixels,
 * and answers hit tests from that walk. forEachUiObject collects the outermost canvases, gives
 * each a CanvasSpace and visits them back to front, parents before children. hitTest relies on
 * this order: the last match visited is the one on top.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Joystick.h"
#include "engine/render/View.h"

namespace engine {

namespace {

// How one canvas's units map to window pixels.
struct CanvasSpace {
  Object* root = nullptr;
  Vec2 canvasSize{1, 1};
  float scale = 1;
  Vec2 origin{0, 0};
  bool world = false;
  float depth = 0;
  float distance = 0;
};

// The origin stays at (0, 0), so a window pixel is simply the canvas unit times scale.
CanvasSpace screenSpace(Object& root, const Canvas& canvas, const Vec2& window) {
  CanvasSpace s;
  s.root = &root;
  s.canvasSize = canvas.sizeFor(window);
  s.scale = canvas.scaleFor(window);
  return s;
}

// A world-space canvas as a board facing the viewer, centred on its object;
// nullopt behind the camera or without one.
std::optional<CanvasSpace> worldSpace(Object& root, const Canvas& canvas, const std::optional<View>& view) {
  if (!view) return std::nullopt;
  auto p = view->project(root.position());
  if (!p) return std::nullopt;
  CanvasSpace s;
  s.root = &root;
  s.world = true;
  s.canvasSize = glm::max(canvas.referenceResolution, Vec2(1, 1));
  s.scale = Canvas::kWorldUnitsPerUnit * std::abs(root.lossyScale().y) * view->pixelsPerUnit(p->distance);
  // Written as a negated test so that NaN is rejected along with zero.
  if (!(s.scale > 0) || !std::isfinite(s.scale)) return std::nullopt;
  // The origin is the board's lower left corner: 200 units wide at scale 0.5, centred on pixel
  // 400, it starts at 350.
  s.origin = p->pixel - s.canvasSize * 0.5f * s.scale;
  s.depth = p->depth;
  s.distance = p->distance;
  // Tested a unit nearer the viewer, so the figure a name stands over does not cut it.
  float pulled = std::max(View::kNear, p->distance - Canvas::kDepthAllowance);
  // Scaling the offset from the eye keeps the point on the same line of sight, so only the depth
  // changes. If it does not project, the object's own depth stays.
  if (auto q = view->project(view->eye + (root.position() - view->eye) * (pulled / p->distance))) s.depth = q->depth;
  return s;
}

// The outermost canvases: the first object with a canvas on each path down.
void findCanvasRoots(Object& o, std::vector<Object*>& out) {
  if (!o.shown() || o.destroying()) return;
  if (o.getComponent<Canvas>()) {
    out.push_back(&o);
    // Canvases further down are left to walkCanvas; listing them here too would visit their
    // objects twice.
    return;
  }
  for (Object* c : o.children()) findCanvasRoots(*c, out);
}

void walkCanvas(Object& o, const CanvasSpace& space, const Vec2& window, const std::function<void(const UiNode&)>& visit) {
  if (!o.shown() || o.destroying()) return;
  // A copy, so a nested canvas changes the mapping for its own subtree and not for its siblings.
  CanvasSpace here = space;
  Canvas* own = o.getComponent<Canvas>();
  // A canvas nested in a screen canvas lays out against its own reference
  // screen; one nested in a world-space canvas stays on that board.
  if (own && &o != space.root && !space.world) here = screenSpace(o, *own, window);
  Canvas* canvas = own ? own : canvasOf(o);
  // An object without a rectangle is not visited, but its children still are.
  if (auto r = layoutRect(o, here.canvasSize)) {
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.scale = here.scale;
    // With origin 100 and scale 2, units 10 to 30 become pixels 120 to 160.
    node.rect = ScreenRect{here.origin + r->min * here.scale, here.origin + r->max * here.scale};
    node.world = here.world;
    node.depth = here.depth;
    visit(node);
  }
  for (Object* c : o.children()) walkCanvas(*c, here, window, visit);
}

bool isControl(const Component* c) {
  return dynamic_cast<const Button*>(c) || dynamic_cast<const Slider*>(c) || dynamic_cast<const InputField*>(c);
}

bool interactableControl(const Component* c) {
  if (!c->isActive()) return false;
  if (auto* b = dynamic_cast<const Button*>(c)) return b->interactable;
  if (auto* s = dynamic_cast<const Slider*>(c)) return s->interactable;
  if (auto* f = dynamic_cast<const InputField*>(c)) return f->interactable;
  // Reached by a joystick, which hitTest can also hand out as receiver.
  return true;
}

bool blocksClicks(const Component* c) {
  auto* i = dynamic_cast<const Image*>(c);
  // The alpha tested includes fades, so an image faded out to 0 lets clicks through.
  return i && i->raycastTarget && i->isActive() && i->visibleColor().a > 0 && i->fillAmount() > 0;
}

}  // namespace

void forEachUiObject(World& world, const Vec2& window, const std::function<void(const UiNode&)>& visit) {
  std::vector<Object*> roots;
  for (Object* o : world.objects())
    if (!o->parent()) findCanvasRoots(*o, roots);
  std::vector<CanvasSpace> worlds, screens;
  std::optional<View> view;
  bool viewed = false;
  for (Object* r : roots) {
    Canvas* c = r->getComponent<Canvas>();
    if (!c->worldSpace()) {
      screens.push_back(screenSpace(*r, *c, window));
      continue;
    }
    // Computed at most once, and only if a world-space canvas exists. The separate flag is needed
    // because an empty view is also a valid result.
    if (!viewed) view = View::of(world, window), viewed = true;
    if (auto s = worldSpace(*r, *c, view)) worlds.push_back(*s);
  }
  // Farthest first, so nearer boards are visited later and win hit tests; the screen canvases
  // follow and lie over every board. Boards at equal distance keep the order they were found in.
  std::stable_sort(worlds.begin(), worlds.end(), [](const CanvasSpace& a, const CanvasSpace& b) { return a.distance > b.distance; });
  for (const CanvasSpace& s : worlds) walkCanvas(*s.root, s, window, visit);
  for (const CanvasSpace& s : screens) walkCanvas(*s.root, s, window, visit);
}

std::optional<UiNode> uiNodeOf(World& world, const Vec2& window, const Object& object) {
  // A cheap way out before the full walk below. The result can still be empty afterwards, for
  // instance for a world-space canvas behind the camera.
  if (!object.shownInHierarchy() || !canvasOf(object)) return std::nullopt;
  std::optional<UiNode> found;
  forEachUiObject(world, window, [&](const UiNode& n) {
    if (n.object == &object) found = n;
  });
  return found;
}

Object* joystickBase(const Joystick& joystick) {
  Object* b = joystick.base.get();
  return b ? b : &joystick.object();
}

UiHit hitTest(World& world, const Vec2& window, const Vec2& point) {
  std::map<const Object*, Joystick*> bases;
  // When two active joysticks share a base, emplace keeps the first one found.
  for (Joystick* j : world.findComponents<Joystick>())
    if (j->isActive()) bases.emplace(joystickBase(*j), j);
  UiHit hit;
  forEachUiObject(world, window, [&](const UiNode& n) {
    if (!n.rect.contains(point)) return;
    bool target = false;
    for (const auto& c : n.object->components()) {
      // overControl stays set once any active control lies under the point, even if an image
      // visited later covers it and becomes the target.
      if (isControl(c.get()) && c->isActive()) target = hit.overControl = true;
      if (blocksClicks(c.get())) target = true;
    }
    if (bases.count(n.object)) target = hit.overControl = true;
    // Each later match replaces the earlier one, leaving the topmost.
    if (target) hit.target = n.object;
  });
  // The click goes to the target's own control, else its nearest ancestor's.
  for (Object* o = hit.target; o && !hit.receiver; o = o->parent()) {
    for (const auto& c : o->components())
      if (isControl(c.get()) && c->isActive()) {
        hit.receiver = c.get();
        break;
      }
    if (!hit.receiver && bases.count(o)) hit.receiver = bases[o];
    // The canvas object itself may still receive the click, but the climb does not go beyond it.
    if (o->getComponent<Canvas>()) break;
  }
  return hit;
}

Component* controlAt(World& world, const Vec2& window, const Vec2& point, bool* covered) {
  UiHit hit = hitTest(world, window, point);
  if (covered) *covered = hit.overControl;
  // A control that is not interactable yields nullptr while covered is still true, so a caller can
  // tell it from empty space.
  return hit.receiver && interactableControl(hit.receiver) ? hit.receiver : nullptr;
}

Vec2 settingsScreen(const World& world) {
  // Sizes below 1 are raised to 1, so a setting of 0 never gives an empty screen.
  return Vec2(static_cast<float>(std::max(1, world.settings().integer("screenWidth"))),
              static_cast<float>(std::max(1, world.settings().integer("screenHeight"))));
}

}  // namespace engine
