/*
 * Stateless helpers that read a named joystick, test it for rest and move an object.
 */
#include "world/JoystickWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"

namespace joystickwalk {

engine::Vec2 read(engine::World& world, const std::string& name) {
  return world.module<engine::InputModule>().joystickAxes(name);
}

// Squared length avoids a root; the limit equals a deflection of 0.00001.
bool atRest(const engine::Vec2& axes) { return axes.x * axes.x + axes.y * axes.y < 1e-10f; }

void step(engine::Object& object, const engine::Vec2& axes, float speed) {
  // The larger axis scales the move again, so half deflection gives a quarter of the distance: 0.5
  // at speed 0.1 moves 0.025, full deflection 0.1.
  float m = std::max(std::fabs(axes.x), std::fabs(axes.y)) * speed;
  object.translate(engine::Vec3(axes.x * m, 0, axes.y * m), true);
}

}  // namespace joystickwalk
