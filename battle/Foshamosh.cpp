/*
 * Loads a Foshamosh's stored moves when created and lets it learn Wing Attack into slot 4 at level
 * 27.
 */
#include "battle/Foshamosh.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Gust", "Attack", nullptr};
}  // namespace

void Foshamosh::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Foshamosh::Grow(int lvl) { learnAt(slots(), lvl, {{27, 4, "Wing Attack"}}); }

void Foshamosh::Describe(engine::ClassDef<Foshamosh>& d) { d.method("Grow", &Foshamosh::Grow); }

ENGINE_CLASS(Foshamosh)
