#include "frontend/PausePanelTranslate.h"

void PausePanelTranslate::Awake() {
  // TODO
}

void PausePanelTranslate::Describe(engine::ClassDef<PausePanelTranslate>& d) {
  d.field("settings", &PausePanelTranslate::settings)
      .field("todo", &PausePanelTranslate::todo)
      .field("collect", &PausePanelTranslate::collect)
      .field("catc", &PausePanelTranslate::catc)
      .field("sensiti", &PausePanelTranslate::sensiti)
      .field("loadin", &PausePanelTranslate::loadin);
}

ENGINE_REGISTER(PausePanelTranslate)
