/*
 * Gives the species Scratch as its one default move and registers no method for level messages.
 */
#include "battle/Drerke.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", nullptr, nullptr, nullptr};
}  // namespace

void Drerke::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Drerke::Describe(engine::ClassDef<Drerke>& d) {}

ENGINE_CLASS(Drerke)
