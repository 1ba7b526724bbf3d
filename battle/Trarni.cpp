/*
 * Gives Trarni four default moves on creation; with all slots filled, it has no Grow method.
 */
#include "battle/Trarni.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Gust", "Attack", "Wing Attack"};
}  // namespace

void Trarni::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Trarni::Describe(engine::ClassDef<Trarni>& d) {}

ENGINE_CLASS(Trarni)
