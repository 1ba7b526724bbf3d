/*
 * Gives Trivish its default moves Tackle and Attack on creation and, through Grow, Aerial Ace for
 * slot 3 at level 25.
 */
#include "battle/Trivish.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Attack", nullptr, nullptr};
}  // namespace

void Trivish::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Trivish::Grow(int lvl) { learnAt(slots(), lvl, {{25, 3, "Aerial Ace"}}); }

void Trivish::Describe(engine::ClassDef<Trivish>& d) { d.method("Grow", &Trivish::Grow); }

ENGINE_CLASS(Trivish)
