/*
 * Each collision adds yaw to the parent, if there is one, in proportion to the frame time.
 */
#include "world/Detecter.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void Detecter::OnCollisionEnter(engine::Collision& collision) {
  (void)collision;
  if (engine::Object* parent = object().parent()) {
    engine::Vec3 e = parent->eulerAngles();
    // The clamp caps one collision at 180 degrees; a frame of 0.02 s gives 3.6.
    e.y += 180.0f * std::clamp(world().frameTime(), 0.0f, 1.0f);
    parent->setEulerAngles(e);
  }
  world().log().info("collide");
}

void Detecter::Describe(engine::ClassDef<Detecter>& d) {
  (void)d;
}

ENGINE_CLASS(Detecter)
