#include "world/Rot.h"

#include "engine/Describe.h"
#include "engine/Object.h"
#include "engine/World.h"

void Rot::FixedUpdate() {
  object().rotate(engine::Vec3(0, 100.0f * world().frameTime(), 0), true);
}

void Rot::Describe(engine::ClassDef<Rot>& d) {
  (void)d;
}

ENGINE_CLASS(Rot)
