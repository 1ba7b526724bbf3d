/*
 * Turns each party slot's text into a preference key by adding "Health" and copies the float
 * stored under it into the matching field, once at start and then on a repeating timer.
 */
#include "creatures/Slots.h"

#include <string>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Party.h"
#include "engine/core/Describe.h"

void Slots::Start() {
  p = getComponent<Party>();
  R();
  callRepeating("R", 0.8f, 0.8f);
}

void Slots::R() {
  if (!p) return;
  // Both arrays run in slot order, since index n pairs a text with its field.
  const std::string* party[] = {&p->Slot1, &p->Slot2, &p->Slot3, &p->Slot4, &p->Slot5, &p->Slot6};
  float* fields[] = {&Slot1Health, &Slot2Health, &Slot3Health, &Slot4Health, &Slot5Health, &Slot6Health};
  for (int n = 0; n < 6; ++n) *fields[n] = EncryptedPrefs::GetFloat(*party[n] + "Health");
}

void Slots::Describe(engine::ClassDef<Slots>& d) {
  d.field("Slot1Health", &Slots::Slot1Health)
      .field("Slot2Health", &Slots::Slot2Health)
      .field("Slot3Health", &Slots::Slot3Health)
      .field("Slot4Health", &Slots::Slot4Health)
      .field("Slot5Health", &Slots::Slot5Health)
      .field("Slot6Health", &Slots::Slot6Health);
  d.method("R", &Slots::R);
}

ENGINE_CLASS(Slots)
