#include "battle/Gikis.h"

#include "battle/MoveList_Story.h"
#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Gikis::Awake() {
  // Applying slot 1's default refills the turn engine's player slots.
  loadPlayerSlots(slots(), kDefaults, [this] {
    if (auto* ml = world().findComponent<MoveList_Story>()) ml->MoveChecker();
  });
}

void Gikis::Describe(engine::ClassDef<Gikis>& d) {}

ENGINE_CLASS(Gikis)
