/*
 * Loads a Kondi's stored moves when created and lets it learn into slot 3 at level 22 and slot 4
 * at 49.
 */
#include "battle/Kondi.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Bite", "Astonish", nullptr, nullptr};
}  // namespace

void Kondi::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Kondi::Grow(int lvl) { learnAt(slots(), lvl, {{22, 3, "Wing Attack"}, {49, 4, "Poison Fang"}}); }

void Kondi::Describe(engine::ClassDef<Kondi>& d) { d.method("Grow", &Kondi::Grow); }

ENGINE_CLASS(Kondi)
