#include "creatures/Slots.h"

#include <string>

#include "creatures/EncryptedPrefs.h"
#include "engine/Describe.h"

void Slots::Start() {
  R();
  callRepeating("R", 0.8f, 0.8f);
}

// The party's species come from the stored slots "Slot1".."Slot6", which the
// story hub's slot fields mirror.
void Slots::R() {
  float* fields[] = {&Slot1Health, &Slot2Health, &Slot3Health, &Slot4Health, &Slot5Health, &Slot6Health};
  for (int n = 1; n <= 6; ++n) {
    const std::string species = EncryptedPrefs::GetString("Slot" + std::to_string(n));
    *fields[n - 1] = EncryptedPrefs::GetFloat(species + "Health");
  }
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
