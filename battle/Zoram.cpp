/*
 * Gives Zoram its default move Scratch on creation and, through Grow, Low Kick at level 6 and
 * Karate Chop at level 11.
 */
#include "battle/Zoram.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Scratch", nullptr, nullptr, nullptr};
}  // namespace

void Zoram::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Zoram::Grow(int lvl) { learnAt(slots(), lvl, {{6, 2, "Low Kick"}, {11, 3, "Karate Chop"}}); }

void Zoram::Describe(engine::ClassDef<Zoram>& d) { d.method("Grow", &Zoram::Grow); }

ENGINE_CLASS(Zoram)
