/*
 * Hands loadPlayerSlots two default moves, Tackle and Rock Throw, and null for the rest.
 */
#include "battle/Snalir.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Rock Throw", nullptr, nullptr};
}  // namespace

void Snalir::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Snalir::Describe(engine::ClassDef<Snalir>& d) {}

ENGINE_CLASS(Snalir)
