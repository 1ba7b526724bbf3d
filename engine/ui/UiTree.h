#pragma once
// The UI as drawn and as clicked. World-space canvases come first, farthest
// first, each placed where its object stands before the viewing camera (none
// behind it); then screen canvases in hierarchy order (roots in world order,
// children in sibling order). Within a canvas, objects go depth first,
// parents before children. Only objects shown in the hierarchy take part.
// What is visited later is drawn over what came before, and takes the click.
// Needs no display: the window size is given.
#include <functional>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine {

struct UiNode {
  Object* object = nullptr;
  Canvas* canvas = nullptr;
  ScreenRect rect;     // window pixels, (0, 0) lower left
  float scale = 1;     // window pixels per canvas unit
  bool world = false;  // on a world-space canvas
  float depth = 0;     // a world-space canvas's normalised device depth
};

void forEachUiObject(World& world, const Vec2& window, const std::function<void(const UiNode&)>& visit);

// Where one object is drawn; nullopt when it is not.
std::optional<UiNode> uiNodeOf(World& world, const Vec2& window, const Object& object);

// What a click at a window point meets: the topmost click target (an object
// with a control, an active joystick's base, or a shown image that is a
// raycast target and not fully transparent) and the control that takes the
// click there, the target's own or its nearest ancestor's (nullptr when none:
// the click is blocked).
struct UiHit {
  Object* target = nullptr;
  Component* receiver = nullptr;
  bool overControl = false;  // some active control lies under the point, covered or not
};
UiHit hitTest(World& world, const Vec2& window, const Vec2& point);

// The control that a press at a window point reaches: the hit's receiver when
// it is active and interactable, else nullptr. `covered` (when given) tells
// whether any active control is under the point: a press there is not a tap
// on the world.
Component* controlAt(World& world, const Vec2& window, const Vec2& point, bool* covered = nullptr);

// A joystick's base rectangle: its base object's, else its own object's.
Object* joystickBase(const Joystick& joystick);

// The screen size in the settings, the window of headless clicks.
Vec2 settingsScreen(const World& world);

}  // namespace engine
