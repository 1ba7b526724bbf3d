#include "battle/Drerke.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", nullptr, nullptr, nullptr};
}  // namespace

void Drerke::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Drerke::Describe(engine::ClassDef<Drerke>& d) {}

ENGINE_REGISTER(Drerke)
