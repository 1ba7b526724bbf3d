#pragma once
// Rendering effects with no picture to draw, recorded for tests: camera shakes.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct CameraShake {
  int64_t frame = 0;
  float time = 0.0f;  // scaled time at the shake
  float magnitude = 0.0f;
  float roughness = 0.0f;
  float fadeIn = 0.0f;   // seconds
  float fadeOut = 0.0f;  // seconds
};

class RenderModule : public WorldModule {
 public:
  explicit RenderModule(World& world) : world_(world) {}

  // One shake of the main camera.
  void shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  const std::vector<CameraShake>& shakes() const { return shakes_; }

 private:
  World& world_;
  std::vector<CameraShake> shakes_;
};

}  // namespace engine
