/*
 * Stamps each requested camera shake with the current frame and scaled time, then stores it for
 * View::shakeOffset() to replay.
 */
#include "engine/render/RenderModule.h"

namespace engine {

void RenderModule::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  shakes_.push_back({world_.frameCount(), world_.time(), magnitude, roughness, fadeIn, fadeOut});
}

}  // namespace engine
