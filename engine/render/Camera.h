#pragma once
// A perspective camera: vertical field of view in degrees and a screen of the
// size given by the "screenWidth" and "screenHeight" settings. The main
// camera is the first camera, in world order, on an object tagged
// "MainCamera" and shown in the hierarchy, looked up at each call.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  static void Describe(ClassDef<Camera>& d);

  static constexpr const char* kMainTag = "MainCamera";
  // nullptr when no camera qualifies.
  static Camera* main(World& world);

  struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
  };

  float fieldOfView() const;
  // Clamped to 1..179 degrees; NaN is ignored.
  void setFieldOfView(float degrees);
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The ray from the camera's position through a screen point in pixels,
  // (0, 0) at the lower left.
  Ray ScreenPointToRay(const Vec2& point) const;

 private:
  float fieldOfView_ = 60.0f;
};

}  // namespace engine
