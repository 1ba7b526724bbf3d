/*
 * Gives Zivash its default move Tackle on creation and, through Grow, Attack at level 15 and
 * Aerial Ace at level 25.
 */
#include "battle/Zivash.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Zivash::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Zivash::Grow(int lvl) { learnAt(slots(), lvl, {{15, 2, "Attack"}, {25, 3, "Aerial Ace"}}); }

void Zivash::Describe(engine::ClassDef<Zivash>& d) { d.method("Grow", &Zivash::Grow); }

ENGINE_CLASS(Zivash)
