/*
 * Fills Poxor's move slots in Start rather than Awake, with three defaults and a null fourth.
 */
#include "battle/Poxor.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Bite", "Poison Sting", "Tackle", nullptr};
}  // namespace

void Poxor::Start() { loadPlayerSlots(slots(), kDefaults); }

void Poxor::Describe(engine::ClassDef<Poxor>& d) {}

ENGINE_CLASS(Poxor)
