#include "engine/render/Light.h"

#include "engine/core/Describe.h"

namespace engine {
void Light::Describe(ClassDef<Light>& d) {
  d.field("color", &Light::color).field("intensity", &Light::intensity);
}

ENGINE_CLASS(Light)
}  // namespace engine
