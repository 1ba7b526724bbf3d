/*
 * Picks one constant set of six texts by the device language and writes it to the panel's widgets
 * when the component wakes. The device language is read directly, so the "Language" preference
 * chosen in the menu has no effect here.
 */
#include "frontend/PausePanelTranslate.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "frontend/Labels.h"

namespace {

// One column of the panel: settings, to do, collect, catch, sensitivity, loading.
struct PanelTexts {
  const char* settings;
  const char* todo;
  const char* collect;
  const char* catc;
  const char* sensiti;
  const char* loadin;
};

// These initialisers are positional and must follow the field order of PanelTexts. Two swapped
// texts would still compile, since all six fields have the same type.
const PanelTexts kKorean{"설정", "할 것", "모든 포션 수집", "zandrel 잡기", "감광도", "로드 중"};
const PanelTexts kPortuguese{"Configurações", "Façam", "Recolher todas as poções",
                             "Pegue o zandrel", "sensibilidade", "Carregando"};
const PanelTexts kSpanish{"Configuraciones", "Que hacer", "Recoge todas las pociones",
                          "Atrapa el zandrel", "sensibilidad", "Cargando"};
const PanelTexts kThai{"การตั้งค่า", "ทำ", "เก็บ potions ทั้งหมด", "จับZandrel", "ความไว", "กำลังโหลด"};

}  // namespace

void PausePanelTranslate::Awake() {
  // Each case below sets this pointer and the default returns, so it is never null when the labels
  // are written.
  const PanelTexts* t = nullptr;
  switch (world().app().systemLanguage()) {
    case engine::SystemLanguage::Korean: t = &kKorean; break;
    case engine::SystemLanguage::Portuguese: t = &kPortuguese; break;
    case engine::SystemLanguage::Spanish: t = &kSpanish; break;
    case engine::SystemLanguage::Thai: t = &kThai; break;
    default: return;  // English and the rest keep the scene's texts
  }
  labels::set(settings, t->settings);
  labels::set(todo, t->todo);
  labels::set(collect, t->collect);
  labels::set(catc, t->catc);
  labels::set(sensiti, t->sensiti);
  labels::set(loadin, t->loadin);
}

void PausePanelTranslate::Describe(engine::ClassDef<PausePanelTranslate>& d) {
  d.field("settings", &PausePanelTranslate::settings)
      .field("todo", &PausePanelTranslate::todo)
      .field("collect", &PausePanelTranslate::collect)
      .field("catc", &PausePanelTranslate::catc)
      .field("sensiti", &PausePanelTranslate::sensiti)
      .field("loadin", &PausePanelTranslate::loadin);
}

ENGINE_CLASS(PausePanelTranslate)
