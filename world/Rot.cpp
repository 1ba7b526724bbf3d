/*
 * Turns its object by 100 degrees per second of frame time, with no described settings.
 */
#include "world/Rot.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Rot::FixedUpdate() {
  object().rotate(engine::Vec3(0, 100.0f * world().frameTime(), 0), true);
}

void Rot::Describe(engine::ClassDef<Rot>& d) {
  (void)d;
}

ENGINE_CLASS(Rot)
