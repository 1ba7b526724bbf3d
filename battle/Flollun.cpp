/*
 * Loads a Flollun's stored moves when created, with three defaults for empty slots.
 */
#include "battle/Flollun.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Bite", "Poison Sting", "Tackle", nullptr};
}  // namespace

void Flollun::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Flollun::Describe(engine::ClassDef<Flollun>& d) {}

ENGINE_CLASS(Flollun)
