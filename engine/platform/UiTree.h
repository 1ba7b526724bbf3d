#pragma once
// The UI as drawn: canvases in hierarchy order (roots in world order,
// children in sibling order), each object of a canvas depth first, parents
// before children. Only objects shown in the hierarchy take part. Needs no
// display: the window size is given.
#include <functional>

#include "engine/input/Joystick.h"

#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine::platform {

struct UiNode {
  Object* object = nullptr;
  Canvas* canvas = nullptr;
  ScreenRect rect;   // window pixels, (0, 0) lower left
  float scale = 1;   // window pixels per canvas unit
};

void forEachUiObject(World& world, const Vec2& window, const std::function<void(const UiNode&)>& visit);

// The topmost active control under a window point: an interactable button,
// slider or input field, or a joystick's base; nullptr when there is none.
// `covered` (when given) tells whether any active control, interactable or
// not, is under the point: a press there is not a tap on the world.
Component* controlAt(World& world, const Vec2& window, const Vec2& point, bool* covered = nullptr);

// A joystick's base rectangle: its base object's, else its own object's.
Object* joystickBase(const Joystick& joystick);

}  // namespace engine::platform
