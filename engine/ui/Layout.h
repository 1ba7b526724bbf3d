#pragma once
// Where UI objects lie on their canvas: each object's rectangle follows from
// its parent's through its rect layout (anchors, pivot, size), its anchored
// position and its scale about the pivot. A canvas covers the whole screen.
// Units are canvas units, (0, 0) at the lower left.
#include <optional>

#include "engine/core/Values.h"

namespace engine {

class Object;
class Canvas;

struct ScreenRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The nearest canvas on the object or its ancestors, hidden or not; nullptr
// when it is not part of a UI tree.
Canvas* canvasOf(const Object& object);

// The object's rectangle on a canvas of `canvasSize` units; nullopt when it
// is not part of a UI tree. `screenRoot`, when given, is laid out inside a
// parent covering the canvas (a UI template's root, before it is spawned
// under one).
std::optional<ScreenRect> layoutRect(const Object& object, const Vec2& canvasSize, const Object* screenRoot = nullptr);

// How much the scales of the object and its ancestors below the canvas
// enlarge what it draws (texts grow with it); 1 outside a UI tree.
float layoutScale(const Object& object);

}  // namespace engine
