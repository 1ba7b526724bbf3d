/*
 * Turns the object toward its target at every update; the two static helpers also serve classes
 * that are not derived from it.
 */
#include "world/Look.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

engine::Ref<engine::Object> Look::targetOrPlayer(const engine::Ref<engine::Object>& target,
                                                 engine::World& world) {
  if (target.isSet()) return target;
  return engine::Ref<engine::Object>(world.findWithTag("Player"));
}

void Look::faceAtOwnHeight(engine::Object& self, const engine::Object& target) {
  engine::Vec3 at = target.position();
  // Using its own y keeps the turn level: from height 2, a target at (5, 9, 3) is looked at as (5,
  // 2, 3).
  self.lookAt(engine::Vec3(at.x, self.position().y, at.z));
}

void Look::Start() {
  target = targetOrPlayer(target, world());
}

void Look::Update() {
  if (target.isSet()) faceAtOwnHeight(object(), *target);
}

void Look::Describe(engine::ClassDef<Look>& d) {
  d.field("target", &Look::target);
}

ENGINE_CLASS(Look)
