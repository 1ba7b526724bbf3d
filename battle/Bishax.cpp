/*
 * Starts the species with Tackle alone and fills the other slots by level: Attack at 11, Slam at
 * 20, Thunderbolt at 26.
 */
#include "battle/Bishax.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Bishax::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Bishax::Grow(int lvl) {
  learnAt(slots(), lvl, {{11, 2, "Attack"}, {20, 3, "Slam"}, {26, 4, "Thunderbolt"}});
}

void Bishax::Describe(engine::ClassDef<Bishax>& d) { d.method("Grow", &Bishax::Grow); }

ENGINE_CLASS(Bishax)
