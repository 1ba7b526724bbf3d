/*
 * Applies the frame's look drag as two rotations: heading on its own object, pitch on whichever
 * object pitchTarget picks.
 */
#include "engine/input/LookController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Maps 350 to -10 and leaves 90 alone, so the pitch clamp can work on a range centred on 0.
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
}  // namespace

Object* LookController::pitchTarget() const {
  if (Object* c = camera.get()) return c;
  auto* cam = object().getComponentInChildren<Camera>();
  return cam ? &cam->object() : nullptr;
}

float LookController::pitch() const {
  Object* t = pitchTarget();
  return t ? signedAngle(t->localEulerAngles().x) : 0.0f;
}

void LookController::Update() {
  const Vec2 d = world().module<InputModule>().lookDrag();
  if (!std::isfinite(rotationSpeed) || !std::isfinite(d.x) || !std::isfinite(d.y)) return;
  if (d.x != 0.0f) {
    Vec3 e = object().localEulerAngles();
    // Not scaled by frame time, as the drag is already this frame's pixels: 10 pixels at 0.2 turn
    // 2 degrees.
    e.y += d.x * rotationSpeed;
    object().setLocalEulerAngles(e);
  }
  Object* t = pitchTarget();
  if (d.y != 0.0f && t) {
    Vec3 e = t->localEulerAngles();
    // From pitch -79.5, a 5 pixel upward drag at 0.2 would reach -80.5 and stops at -80.
    e.x = std::clamp(signedAngle(e.x) - d.y * rotationSpeed, -kPitchLimit, kPitchLimit);
    t->setLocalEulerAngles(e);
  }
}

void LookController::Describe(ClassDef<LookController>& d) {
  d.field("rotationSpeed", &LookController::rotationSpeed).field("camera", &LookController::camera);
}

ENGINE_CLASS(LookController)

}  // namespace engine
