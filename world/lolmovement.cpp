/*
 * Each fixed update reads the "Movement" axes and, unless they are at rest, steps the object by
 * them and Speed.
 */
#include "world/lolmovement.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/JoystickWalk.h"

void lolmovement::Awake() { myTransform = &object(); }

void lolmovement::FixedUpdate() {
  engine::Vec2 axes = joystickwalk::read(world(), "Movement");
  if (!joystickwalk::atRest(axes)) joystickwalk::step(object(), axes, Speed);
}

void lolmovement::Describe(engine::ClassDef<lolmovement>& d) {
  // myTransform is not registered here because Awake fills it.
  d.field("Speed", &lolmovement::Speed);
}

ENGINE_CLASS(lolmovement)
