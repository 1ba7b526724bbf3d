/*
 * Starts the species with Tackle and Vine Whip, so its one learnt move, Razor Leaf at level 20,
 * goes to slot 3.
 */
#include "battle/Droltax.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Vine Whip", nullptr, nullptr};
}  // namespace

void Droltax::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Droltax::Grow(int lvl) { learnAt(slots(), lvl, {{20, 3, "Razor Leaf"}}); }

void Droltax::Describe(engine::ClassDef<Droltax>& d) { d.method("Grow", &Droltax::Grow); }

ENGINE_CLASS(Droltax)
