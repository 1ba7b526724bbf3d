#pragma once
// Base of the UI widgets that are seen: a colour, plus a fade alpha and a fade
// tint apart from it. What is seen is colour × tint, alpha × fade alpha.
// Colour writes never touch the fade.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

struct CrossFade {
  bool active = false;
  float elapsed = 0;
  float duration = 0;
  int64_t startedFrame = -1;
  Color from, to;  // alpha fades use the a channel only
};

// The graphics with a cross-fade under way, carried in step 7.
struct FadingGraphics {
  std::vector<Ref<class Graphic>> items;
};

class Graphic : public Component {
  ENGINE_COMPONENT(Graphic)
 public:
  Color color = Color::white();

  Color fadeTint() const { return tint_; }
  float fadeAlpha() const { return alpha_; }
  // The colour as seen.
  Color visibleColor() const;

  // Linear in scaled time from the current value. A new fade of the same kind
  // replaces the running one and takes its first step inside the call by the
  // current frame's scaled duration; later frames carry it in step 7.
  void crossFadeAlpha(float target, float duration);
  void crossFadeColor(const Color& target, float duration, bool withAlpha = false);
  bool fading() const { return alphaFade_.active || tintFade_.active; }

  // Step 7.
  void advanceFades(float dt, int64_t frame);
  void track();

  static void Describe(ClassDef<Graphic>& d);

 private:
  void step(CrossFade& f, float dt, bool alphaOnly);
  float alpha_ = 1.0f;
  Color tint_ = Color::white();
  bool tintWithAlpha_ = false;
  CrossFade alphaFade_, tintFade_;
};

}  // namespace engine
