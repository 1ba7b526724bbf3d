/*
 * Shared steps for warps: an exact tag test, placing an object on a spot with the spot's rotation,
 * and zeroing joystick parts, where an unset part is skipped.
 */
#include "world/Arrival.h"

namespace arrival {

bool isPlayer(const engine::Collider& other) { return other.object().compareTag("Player"); }

void arriveAt(engine::Object& who, const engine::Object& spot) {
  who.setPosition(spot.position());
  who.setRotation(spot.rotation());
}

namespace {
void centre(const engine::Ref<engine::Object>& o) {
  if (!o) return;
  o->setAnchoredPosition(engine::Vec2(0, 0));
  o->setAnchoredPosition3D(engine::Vec3(0, 0, 0));
}
}  // namespace

void centreJoystick(engine::Joystick& joystick, bool base) {
  centre(joystick.knob);
  if (base) centre(joystick.base);
}

}  // namespace arrival
