#pragma once
// The capture-ball tutorial panel's texts in the device language, and its
// screen-wide blocker.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class czTranslate : public engine::Component {
  ENGINE_COMPONENT(czTranslate)
 public:
  // Explains the take-out button.
  engine::Ref<engine::Text> one;
  // The prompt to go on.
  engine::Ref<engine::Text> two;
  // Explains the throw button; hidden until the second tutorial screen.
  engine::Ref<engine::Text> three;
  // The throw button's label.
  engine::Ref<engine::Text> thr;
  // A screen-wide blocker behind the texts.
  engine::Ref<engine::Object> blker;

  // Writes the four texts.
  void Awake() override;

  static void Describe(engine::ClassDef<czTranslate>& d);
};
