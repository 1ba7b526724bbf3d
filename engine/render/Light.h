#pragma once
// A light: its kind, colour, intensity and reach. A directional light (the
// sun; the kind a scene gets when it names none) lights the whole world
// along its object's forward. A point light stands at its object's position
// and lights what lies within `range` of it, a spot light likewise within its
// cone of `spotAngle` degrees (the full opening) about its object's forward.
// Their strength falls with the distance d as
//   lightFalloff(d / range) = (1 - (d/range)^4)^2 / (1 + 25 (d/range)^2),
// 1 at the light and exactly 0 at `range` and beyond. Lights are settings
// only: headless nothing reads them but the game; a window draws them
// (engine/platform/WorldPass.h says how many reach each shape).
#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

enum class LightType : int { Directional = 0, Point = 1, Spot = 2 };

class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  static void Describe(ClassDef<Light>& d);
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot lights
  float spotAngle = 30.0f;  // spot lights, degrees

  bool local() const { return type != LightType::Directional; }
};

// The share of a local light's strength left at `distanceOverRange` (the
// distance from the light over its range).
float lightFalloff(float distanceOverRange);

}  // namespace engine

ENGINE_ENUM(engine::LightType, {{"Directional", 0}, {"Point", 1}, {"Spot", 2}})
