/*
 * Gives Trasix Teleport as its single default move on creation; it has no Grow method.
 */
#include "battle/Trasix.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Teleport", nullptr, nullptr, nullptr};
}  // namespace

void Trasix::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Trasix::Describe(engine::ClassDef<Trasix>& d) {}

ENGINE_CLASS(Trasix)
