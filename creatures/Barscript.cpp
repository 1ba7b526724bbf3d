/*
 * Drives an image's fill and colour from a target fraction. Value sets the target, and HandleBar,
 * run from Update, closes part of the gap each frame, so the two work together through fillAmount
 * alone.
 */
#include "creatures/Barscript.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float mix(float low, float full, float t) { return low + (full - low) * t; }
}  // namespace

float Barscript::Map(float value, float inMin, float inMax, float outMin, float outMax) {
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// Value 30 with a maximum of 120 targets 0.25; 150 of 120 gives 1.25, as the target is not clamped
// here.
void Barscript::Value(float v) { fillAmount = maxValue_ > 0 ? Map(v, 0, maxValue_, 0, 1) : 0.0f; }

void Barscript::Awake() {
  if (lerpColors && content) content->color = fullColor;
}

void Barscript::HandleBar() {
  if (!content) return;
  const float f = content->fillAmount();
  if (fillAmount != f) {
    // The step is a share of the remaining gap: lerpSpeed 5 over a 0.1 s frame moves 0.2 halfway
    // to 1, to 0.6. The clamp keeps a long frame from overshooting.
    const float t = clamp01(world().frameTime() * lerpSpeed);
    content->setFillAmount(f + (fillAmount - f) * t);
  }
  if (lerpColors) {
    const float a = clamp01(fillAmount);
    content->color = engine::Color{mix(lowColor.r, fullColor.r, a), mix(lowColor.g, fullColor.g, a),
                                   mix(lowColor.b, fullColor.b, a), mix(lowColor.a, fullColor.a, a)};
  }
}

void Barscript::Describe(engine::ClassDef<Barscript>& d) {
  d.field("fillAmount", &Barscript::fillAmount)
      .field("lerpSpeed", &Barscript::lerpSpeed)
      .field("content", &Barscript::content)
      .field("fullColor", &Barscript::fullColor)
      .field("lowColor", &Barscript::lowColor)
      .field("lerpColors", &Barscript::lerpColors);
  d.method("Value", &Barscript::Value);
}

ENGINE_CLASS(Barscript)
