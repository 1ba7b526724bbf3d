#pragma once
// Fades its material out.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Values.h"

class FadeIce : public engine::Component {
  ENGINE_COMPONENT(FadeIce)
 public:
  float fadeSpeed = 1;
  engine::Color fadeColor{0, 0, 0, 0};
  engine::Material* m_Material = nullptr;
  engine::Color m_Color;

  // Takes its material and starts the fade.
  void Start() override;
  // Lowers the alpha by fadeSpeed a second to 0.
  engine::Seq Fade();

  static void Describe(engine::ClassDef<FadeIce>& d);
};
