/*
 * Hands loadPlayerSlots a single default move, Tackle; the other three defaults are null.
 */
#include "battle/Quarox.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Quarox::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Quarox::Describe(engine::ClassDef<Quarox>& d) {}

ENGINE_CLASS(Quarox)
