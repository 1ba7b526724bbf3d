/*
 * Starts the species with Pound alone; Rollout goes to slot 2 at level 19 and Body Slam to slot 3
 * at 34.
 */
#include "battle/Boxabi.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Pound", nullptr, nullptr, nullptr};
}  // namespace

void Boxabi::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Boxabi::Grow(int lvl) { learnAt(slots(), lvl, {{19, 2, "Rollout"}, {34, 3, "Body Slam"}}); }

void Boxabi::Describe(engine::ClassDef<Boxabi>& d) { d.method("Grow", &Boxabi::Grow); }

ENGINE_CLASS(Boxabi)
