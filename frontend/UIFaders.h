#pragma once
// Fades a widget (or every widget below it) in each time it is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class UIFaders : public engine::Component {
  ENGINE_COMPONENT(UIFaders)
 public:
  // Fade every image and text below this object instead of its own.
  bool Children = false;
  // Make the widgets transparent at once when shown.
  bool StartFaded = false;
  // Delay before fading in.
  float secs = 2;
  // Starting alphas of its own image and text.
  float imageAlpha = 0;
  float textAlpha = 0;
  // Its own image and text, if any.
  engine::Ref<engine::Image> I;
  engine::Ref<engine::Text> t;
  // The images and texts below it, with Children.
  std::vector<engine::Ref<engine::Image>> childImages;
  std::vector<engine::Ref<engine::Text>> childTexts;

  // Collects the widgets to fade.
  void Awake() override;
  // Starts the fades.
  void OnEnable() override;
  // After one frame, makes the widgets transparent.
  engine::Seq FadeOut();
  // After `secs`, fades the widgets in over 1 s.
  engine::Seq FadeIn();

  static void Describe(engine::ClassDef<UIFaders>& d);

 private:
  // Cross-fades its own widgets and, with Children, the collected ones.
  void fadeAll(float target, float duration);
};
