/*
 * Starts the species with Tackle alone; Bubble goes to slot 2 at level 7 and Water Gun to slot 3
 * at 13.
 */
#include "battle/Dreltal.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Dreltal::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Dreltal::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Bubble"}, {13, 3, "Water Gun"}}); }

void Dreltal::Describe(engine::ClassDef<Dreltal>& d) { d.method("Grow", &Dreltal::Grow); }

ENGINE_CLASS(Dreltal)
