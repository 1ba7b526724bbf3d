/*
 * Looks up the UIHolder and the stored language on waking, and holds a coroutine that shows a
 * short notice in the holder's GuiderText.
 */
#include "frontend/AdPromptTrigger.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/UIHolder.h"

void AdPromptTrigger::Awake() {
  ui = world().findComponent<UIHolder>();
  l = Prefs::GetInt("Language");
}

void AdPromptTrigger::OnTriggerEnter(engine::Collider& other) {
  // The volume offers no advertisement; the tag test leads nowhere.
  (void)other.gameObject().compareTag("Player");
}

void AdPromptTrigger::RequestAd() {}

engine::Seq AdPromptTrigger::FailRequest() {
  engine::Text& guide = *ui->GuiderText;
  guide.object().show();
  // Only 1 and 2 have a text. With another value, such as 0, the label is shown with whatever it
  // held before.
  if (l == 1) guide.text = "No video for now, come back later.";
  if (l == 2) guide.text = "No hay video por ahora, vuelva más tarde.";
  co_await engine::wait(3.0f);
  // The label is reached through ui again, so the reference taken before the 3 s wait is not used
  // after it.
  ui->GuiderText->object().hide();
}

void AdPromptTrigger::Describe(engine::ClassDef<AdPromptTrigger>& d) {
  d.method("RequestAd", &AdPromptTrigger::RequestAd);
}

ENGINE_CLASS(AdPromptTrigger)
