/*
 * Gives Vimbolta its default moves Tackle, Bubble and Water Gun on creation and, through Grow,
 * Rapid Spin for slot 4 at level 25.
 */
#include "battle/Vimbolta.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Bubble", "Water Gun", nullptr};
}  // namespace

void Vimbolta::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Vimbolta::Grow(int lvl) { learnAt(slots(), lvl, {{25, 4, "Rapid Spin"}}); }

void Vimbolta::Describe(engine::ClassDef<Vimbolta>& d) { d.method("Grow", &Vimbolta::Grow); }

ENGINE_CLASS(Vimbolta)
