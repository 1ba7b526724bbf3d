/*
 * Turns toward the target with Look's helpers, then rewrites the angles that turn produced.
 */
#include "world/LookZade.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Look.h"

void LookZade::Start() {
  target = Look::targetOrPlayer(target, world());
}

void LookZade::Update() {
  if (!target.isSet()) return;
  engine::Object& o = object();
  Look::faceAtOwnHeight(o, *target);
  engine::Vec3 e = o.eulerAngles();
  // Read back in [0, 360): a roll of 350 is -10 before the clamp.
  float roll = e.z > 180.0f ? e.z - 360.0f : e.z;
  // Only the heading survives from the turn, so this must follow it; a roll of 300 is read as -60
  // and held at -55.
  o.setEulerAngles(engine::Vec3(-90.0f, e.y, std::clamp(roll, -55.0f, 55.0f)));
}

void LookZade::Describe(engine::ClassDef<LookZade>& d) {
  d.field("target", &LookZade::target);
}

ENGINE_CLASS(LookZade)
