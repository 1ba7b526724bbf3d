#pragma once
// A light's settings: colour and intensity.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  static void Describe(ClassDef<Light>& d);
  Color color = Color::white();
  float intensity = 1.0f;
};

}  // namespace engine
