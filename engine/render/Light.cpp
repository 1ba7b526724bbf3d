/*
 * Registers a light's fields by name and computes how local lights fade with distance.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Describe.h"

namespace engine {

void Light::Describe(ClassDef<Light>& d) {
  d.field("type", &Light::type)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle);
}

float lightFalloff(float x) {
  // The negated test also sends NaN to 0. At 0.5 the result is about 0.12.
  if (!(x < 1.0f)) return 0.0f;
  x = std::max(x, 0.0f);
  const float x2 = x * x, window = 1.0f - x2 * x2;
  return window * window / (1.0f + 25.0f * x2);
}

ENGINE_CLASS(Light)
}  // namespace engine
