/*
 * Hands loadPlayerSlots one default move, Bite, with null for the other three slots.
 */
#include "battle/Quoshom.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Bite", nullptr, nullptr, nullptr};
}  // namespace

void Quoshom::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Quoshom::Describe(engine::ClassDef<Quoshom>& d) {}

ENGINE_CLASS(Quoshom)
