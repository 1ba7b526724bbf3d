/*
 * Fades a notice in and out as the player crosses the trigger, swapping one known English phrase
 * for its translation on the way in.
 */
#include "world/TriggerText.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace {

// "Coming Soon..." in the system language; other languages keep the English.
std::string comingSoon(engine::SystemLanguage language, const std::string& english) {
  switch (language) {
    case engine::SystemLanguage::Korean: return "출시 예정 ...";
    case engine::SystemLanguage::Portuguese: return "Em breve...";
    case engine::SystemLanguage::Spanish: return "Próximamente...";
    case engine::SystemLanguage::Thai: return "เร็ว ๆ นี้...";
    default: return english;
  }
}

}  // namespace

void TriggerText::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::Text& notice = *t;
  notice.crossFadeAlpha(1, 1);
  // The result replaces Msg itself. After a translation the comparison no longer matches and later
  // entries reuse the stored text; in a language without a case, the same English comes back each
  // time.
  if (Msg == "Coming Soon...") Msg = comingSoon(world().app().systemLanguage(), Msg);
  notice.text = Msg;
}

void TriggerText::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::Text& notice = *t;
  // Fades to alpha 0 over one second.
  notice.crossFadeAlpha(0, 1);
  notice.text = "";
}

void TriggerText::Describe(engine::ClassDef<TriggerText>& d) {
  d.field("t", &TriggerText::t)
      .field("Msg", &TriggerText::Msg);
}

ENGINE_CLASS(TriggerText)
