/*
 * Finds the main camera and turns screen points into world rays, using the field of view and a
 * screen size read from the settings at each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Keeps the tangent of the half angle positive and finite.
float clampFov(float degrees) { return std::clamp(degrees, 1.0f, 179.0f); }
}  // namespace

Camera* Camera::main(World& world) {
  for (Camera* c : world.findComponents<Camera>())
    if (c->object().compareTag(kMainTag)) return c;
  return nullptr;
}

// Describe exposes the raw field, which bypasses the setter, so reading clamps again and turns NaN
// into 60.
float Camera::fieldOfView() const { return std::isnan(fieldOfView_) ? 60.0f : clampFov(fieldOfView_); }

void Camera::setFieldOfView(float degrees) {
  if (!std::isnan(degrees)) fieldOfView_ = clampFov(degrees);
}

// At least 1, so the divisions by width and height hold.
int Camera::pixelWidth() const { return std::max(1, world().settings().integer("screenWidth")); }
int Camera::pixelHeight() const { return std::max(1, world().settings().integer("screenHeight")); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Camera::Ray Camera::ScreenPointToRay(const Vec2& point) const {
  // On a 200 by 100 screen with a 90 degree view, the point (200, 50) gives nx = 1, ny = 0 and the
  // local direction (2, 0, 1).
  const float halfHeight = std::tan(glm::radians(fieldOfView()) * 0.5f);
  const float nx = point.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  const float ny = point.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  const Vec3 local(nx * halfHeight * aspect(), ny * halfHeight, 1.0f);
  return {object().position(), glm::normalize(object().transformDirection(local))};
}

void Camera::Describe(ClassDef<Camera>& d) {
  d.field("fieldOfView", &Camera::fieldOfView_);
}

ENGINE_CLASS(Camera)

}  // namespace engine
