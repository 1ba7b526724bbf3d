#pragma once
// The on-screen joystick: axes in -1..1 set by injected input, a knob that
// follows them and a base. Hidden in the hierarchy or disabled, it reads (0, 0).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

class Joystick : public Component {
  ENGINE_COMPONENT(Joystick)
 public:
  static void Describe(ClassDef<Joystick>& d);

  // The name the game reads it by.
  std::string joystickName = "Movement";
  Ref<Object> knob;  // its anchored position follows the axes
  Ref<Object> base;
  float handleRange = 100.0f;  // knob travel in pixels at full deflection

  // (0, 0) while not active.
  Vec2 axes() const;
  float Horizontal() const { return axes().x; }
  float Vertical() const { return axes().y; }
  // The held position whether active or not.
  Vec2 rawAxes() const { return axes_; }
  // Each axis clamped to -1..1; the knob moves to match.
  void setAxes(const Vec2& axes);
  // Axes to (0, 0) and the knob to the centre.
  void reset();

 private:
  Vec2 axes_{0, 0};
};

}  // namespace engine
