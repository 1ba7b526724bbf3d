#pragma once
// Labels the prologue's pause panel in the device language (Korean,
// Portuguese, Spanish, Thai); other languages keep the scene's texts.
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class PausePanelTranslate : public engine::Component {
  ENGINE_COMPONENT(PausePanelTranslate)
 public:
  engine::Ref<engine::Text> settings;
  engine::Ref<engine::Text> todo;
  engine::Ref<engine::Text> collect;
  engine::Ref<engine::Text> catc;
  engine::Ref<engine::Text> sensiti;
  engine::Ref<engine::Text> loadin;

  // Labels the panel.
  void Awake() override;

  static void Describe(engine::ClassDef<PausePanelTranslate>& d);
};
