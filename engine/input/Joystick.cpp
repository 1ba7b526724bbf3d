/*
 * Keeps the held position apart from the one read: setAxes and reset change axes_ and the knob,
 * while axes() masks the value during inactivity, so it reads again on reactivation.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace engine {

Vec2 Joystick::axes() const { return isActive() ? axes_ : Vec2(0, 0); }

void Joystick::setAxes(const Vec2& axes) {
  auto clampUnit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); };
  axes_ = Vec2(clampUnit(axes.x), clampUnit(axes.y));
  // With handleRange at 100, axes (0.5, -1) put the knob at (50, -100).
  if (Object* k = knob.get()) k->setAnchoredPosition(axes_ * handleRange);
}

void Joystick::reset() {
  axes_ = Vec2(0, 0);
  if (Object* k = knob.get()) k->setAnchoredPosition(Vec2(0, 0));
}

void Joystick::Describe(ClassDef<Joystick>& d) {
  d.field("joystickName", &Joystick::joystickName).field("knob", &Joystick::knob).field("base", &Joystick::base);
  d.field("handleRange", &Joystick::handleRange);
  d.method("Reset", &Joystick::reset);
}

ENGINE_CLASS(Joystick)

}  // namespace engine
