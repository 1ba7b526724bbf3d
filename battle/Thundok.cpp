/*
 * Gives Thundok its default moves Tackle and Attack on creation and, through Grow, Super Fang for
 * slot 3 at level 40.
 */
#include "battle/Thundok.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Attack", nullptr, nullptr};
}  // namespace

void Thundok::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Thundok::Grow(int lvl) { learnAt(slots(), lvl, {{40, 3, "Super Fang"}}); }

void Thundok::Describe(engine::ClassDef<Thundok>& d) { d.method("Grow", &Thundok::Grow); }

ENGINE_CLASS(Thundok)
