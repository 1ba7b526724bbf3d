/*
 * Takes a snapshot of the viewing camera and maps world points to window pixels with it.
 * View::of() picks the camera, adds the summed shakes and stores the eye, rotation and combined
 * matrix. project() and pixelsPerUnit() read only those stored values, so a View has to be built
 * again once the camera moves or the window is resized.
 */
#include "engine/render/View.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {

Camera* viewingCamera(World& world) {
  if (Camera* c = Camera::main(world)) return c;
  for (Camera* c : world.findComponents<Camera>())
    if (c->isActive()) return c;
  return nullptr;
}

// Smooth noise in -1..1 from a few incommensurate sines.
float shakeWobble(float t, float seed) {
  // The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the sum within -1..1.
  return 0.5f * std::sin(t * 1.7f + seed) + 0.3f * std::sin(t * 3.1f + seed * 2.3f) + 0.2f * std::sin(t * 5.3f + seed * 0.7f);
}

}  // namespace

void View::shakeOffset(World& world, float now, Vec3& position, Vec3& degrees) {
  position = Vec3(0);
  degrees = Vec3(0);
  for (const CameraShake& s : world.module<RenderModule>().shakes()) {
    float t = now - s.time;
    if (t < 0) continue;
    float envelope;
    // With fadeIn 0.5 and fadeOut 1, t = 0.25 gives 0.25 / 0.5 = 0.5, t = 1 gives 1 - 0.5 / 1 =
    // 0.5, and from t = 1.5 on the shake is skipped. A fadeOut of 0 never reaches the division.
    if (t < s.fadeIn) envelope = s.fadeIn > 0 ? t / s.fadeIn : 1.0f;
    else if (t < s.fadeIn + s.fadeOut) envelope = 1.0f - (t - s.fadeIn) / s.fadeOut;
    else continue;
    float a = s.magnitude * envelope;
    // Zero or negative roughness holds the phase at 0, so the offset keeps its direction and only
    // its strength fades.
    float phase = t * std::max(s.roughness, 0.0f) * 4.0f;
    Vec3 n(shakeWobble(phase, 1.3f), shakeWobble(phase, 4.1f), shakeWobble(phase, 7.7f));
    position += n * a * 0.15f;  // units per magnitude
    degrees += n * a;           // degrees per magnitude
  }
}

std::optional<View> View::of(World& world, const Vec2& size) {
  Camera* camera = viewingCamera(world);
  if (!camera || size.x <= 0 || size.y <= 0) return std::nullopt;
  View v;
  v.camera = camera;
  v.size = size;
  Vec3 shakePos, shakeDeg;
  shakeOffset(world, world.time(), shakePos, shakeDeg);
  const Object& eyeObject = camera->object();
  // Multiplied on the right, the shake turns about the camera's own axes; the position offset
  // below likewise follows the unshaken camera's axes.
  v.rotation = eyeObject.rotation() * eulerToQuat(shakeDeg);
  v.eye = eyeObject.position() + eyeObject.rotation() * shakePos;
  v.fieldOfView = camera->fieldOfView();
  Vec3 forward = v.rotation * Vec3(0, 0, 1), up = v.rotation * Vec3(0, 1, 0);
  glm::mat4 view = glm::lookAtLH(v.eye, v.eye + forward, up);
  glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(v.fieldOfView), size.x / size.y, kNear, kFar);
  v.viewProjection = projection * view;
  return v;
}

float View::pixelsPerUnit(float distance) const {
  if (distance <= 0) return 0;
  // For a height of 600, a 90 degree field of view and distance 10 this is 300 / tan(45°) / 10 =
  // 30 pixels.
  return size.y * 0.5f / std::tan(glm::radians(fieldOfView) * 0.5f) / distance;
}

std::optional<ProjectedPoint> View::project(const Vec3& point) const {
  float distance = glm::dot(point - eye, rotation * Vec3(0, 0, 1));
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (!(distance >= kNear)) return std::nullopt;
  glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
  if (clip.w <= 0) return std::nullopt;
  Vec3 ndc = Vec3(clip) / clip.w;
  ProjectedPoint p;
  p.pixel = Vec2((ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y);
  p.distance = distance;
  p.depth = ndc.z;
  return p;
}

}  // namespace engine
