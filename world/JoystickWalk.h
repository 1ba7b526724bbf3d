#pragma once
// The joystick walk shared by the player movers: a step of Speed × the
// larger axis deflection, along (x, 0, y) in the object's own frame.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Values.h"

namespace joystickwalk {

// The named on-screen joystick's axes; (0, 0) when there is none or it is off.
engine::Vec2 read(engine::World& world, const std::string& name);
// Squared length below 1e-10.
bool atRest(const engine::Vec2& axes);
// Translates by (x × m, 0, y × m) in the object's own frame, m = max(|x|, |y|) × speed.
void step(engine::Object& object, const engine::Vec2& axes, float speed);

}  // namespace joystickwalk
