/*
 * Gives Zadeshish its default move Tackle on creation and, through Grow, Vine Whip for slot 2 at
 * level 9.
 */
#include "battle/Zadeshish.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Zadeshish::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Zadeshish::Grow(int lvl) { learnAt(slots(), lvl, {{9, 2, "Vine Whip"}}); }

void Zadeshish::Describe(engine::ClassDef<Zadeshish>& d) { d.method("Grow", &Zadeshish::Grow); }

ENGINE_CLASS(Zadeshish)
