#pragma once
// A fill bar on an image widget: Value sets the fill target (value over
// MaxValue); every frame the shown fill glides toward it and, with
// lerpColors, the colour follows the target between lowColor and fullColor.
#include "engine/core/Component.h"
#include "engine/core/Values.h"
#include "engine/ui/Widgets.h"

class Barscript : public engine::Component {
  ENGINE_COMPONENT(Barscript)
 public:
  float fillAmount = 0;
  float lerpSpeed = 0;
  engine::Ref<engine::Image> content;
  engine::Color fullColor = engine::Color::white();
  engine::Color lowColor = engine::Color::white();
  bool lerpColors = false;

  float MaxValue() const { return maxValue_; }
  void MaxValue(float v) { maxValue_ = v; }
  // The fill target; a bar whose MaxValue is 0 or less targets 0.
  void Value(float v);

  static float Map(float value, float inMin, float inMax, float outMin, float outMax);

  void Awake() override;
  void Update() override { HandleBar(); }
  void HandleBar();

  static void Describe(engine::ClassDef<Barscript>& d);

 private:
  float maxValue_ = 0;
};
