#pragma once
// Helpers of the warp volumes.
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"

namespace arrival {

// The volumes react only to a collider tagged "Player" exactly.
bool isPlayer(const engine::Collider& other);
// The object takes the spot's world position and world rotation.
void arriveAt(engine::Object& who, const engine::Object& spot);
// Zeroes the knob's (and, when asked, the base's) anchored positions, 2D and 3D.
void centreJoystick(engine::Joystick& joystick, bool base);

}  // namespace arrival
