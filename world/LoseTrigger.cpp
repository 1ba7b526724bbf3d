/*
 * Shows the trainer's name and phrase on the shared guide line while the player is in the volume
 * and plays one random voice on entry. Awake gathers the references, which the handlers use
 * untested, so the scene must supply them.
 */
#include "world/LoseTrigger.h"

#include "battle/Trainer.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/Audio_Story.h"
#include "world/Manager.h"
#include "world/UIHolder.h"

void LoseTrigger::Awake() {
  t = object().getComponentInParent<Trainer>();
  ui = world().findComponent<UIHolder>();
  M = world().findComponent<Manager>();
  aS = world().findComponent<Audio_Story>();
}

void LoseTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::Text& guide = *ui->GuiderText;
  guide.object().show();
  guide.text = t->Name + " : " + t->SaltyPhrase;
  const std::vector<engine::AudioClip*>& voices = aS->voices;
  // An empty voice list plays nothing rather than reading past its end.
  if (voices.empty()) return;
  // The upper bound is taken as exclusive, since the result is used directly as an index: three
  // voices give 0, 1 or 2.
  const int pick = world().random().rangeInt(0, static_cast<int>(voices.size()));
  M->SFX->PlayOneShot(voices[static_cast<size_t>(pick)]);
}

void LoseTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) ui->GuiderText->object().hide();
}

void LoseTrigger::Describe(engine::ClassDef<LoseTrigger>& d) {
  (void)d;
}

ENGINE_CLASS(LoseTrigger)
