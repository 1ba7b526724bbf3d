#pragma once
// Clears the boot scene's full-screen black image when enabled.
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class Fade : public engine::Component {
  ENGINE_COMPONENT(Fade)
 public:
  // The image on its own object.
  engine::Ref<engine::Image> i;

  // Fades its own image's alpha to 0 over 1 s.
  void OnEnable() override;

  static void Describe(engine::ClassDef<Fade>& d);
};
