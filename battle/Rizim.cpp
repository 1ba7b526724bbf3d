/*
 * Gives Rizim three default moves and a null fourth; Grow passes lvl to learnAt, listing Solar
 * Beam at 50.
 */
#include "battle/Rizim.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Vine Whip", "Razor Leaf", nullptr};
}  // namespace

void Rizim::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Rizim::Grow(int lvl) { learnAt(slots(), lvl, {{50, 4, "Solar Beam"}}); }

void Rizim::Describe(engine::ClassDef<Rizim>& d) { d.method("Grow", &Rizim::Grow); }

ENGINE_CLASS(Rizim)
