/*
 * Supplies one species' default moves and learning levels to the shared move-set rules.
 */
#include "battle/Plisigox.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", "Ember", "Metal Claw", "Flamethrower"};
}  // namespace

void Plisigox::Awake() { loadPlayerSlots(slots(), kDefaults); }

// Slot 0 means ExtraMove, so nothing is stored here; the offer at 44 overwrites the one from 36.
void Plisigox::Grow(int lvl) { learnAt(slots(), lvl, {{36, 0, "Wing Attack"}, {44, 0, "Slash"}}); }

void Plisigox::ReplaceMove(int slot, const std::string& move) { replaceSlot(slots(), slot, move); }

void Plisigox::Describe(engine::ClassDef<Plisigox>& d) { d.method("Grow", &Plisigox::Grow); }

ENGINE_CLASS(Plisigox)
