#pragma once
// What the viewing camera sees for a screen of a given size: the main camera
// (else the first active camera) with its field of view and the recorded
// camera shakes. The window's world pass draws through it, and world-space
// canvases are placed and hit-tested through it, so both agree.
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/core/Values.h"

namespace engine {

class World;
class Camera;

struct ProjectedPoint {
  Vec2 pixel{0, 0};    // window pixels, (0, 0) lower left
  float distance = 0;  // along the camera's forward axis, in world units
  float depth = 0;     // normalised device depth, -1 at the near plane, 1 at the far one
};

struct View {
  static constexpr float kNear = 0.3f, kFar = 1000.0f;

  Camera* camera = nullptr;
  Vec2 size{1, 1};
  Vec3 eye{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
  glm::mat4 viewProjection{1};

  // nullopt when no camera is active or the size is empty.
  static std::optional<View> of(World& world, const Vec2& size);

  // Window pixels per world unit at `distance` in front of the camera.
  float pixelsPerUnit(float distance) const;
  // nullopt for a point not in front of the near plane.
  std::optional<ProjectedPoint> project(const Vec3& point) const;

  // The camera offset of the recorded shakes at scaled time `now`: position
  // in units, rotation in Euler degrees.
  static void shakeOffset(World& world, float now, Vec3& position, Vec3& degrees);
};

}  // namespace engine
