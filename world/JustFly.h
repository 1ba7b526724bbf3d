#pragma once
// Starts the fly animation.
#include "engine/core/Component.h"

class JustFly : public engine::Component {
  ENGINE_COMPONENT(JustFly)
 public:
  // Sets the animator's "Fly" flag.
  void Start() override;

  static void Describe(engine::ClassDef<JustFly>& d);
};
