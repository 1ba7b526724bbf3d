/*
 * Loads a Kriri's stored moves when created and lets it learn Attack into slot 2 at level 7.
 */
#include "battle/Kriri.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", nullptr, nullptr, nullptr};
}  // namespace

void Kriri::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Kriri::Grow(int lvl) { learnAt(slots(), lvl, {{7, 2, "Attack"}}); }

void Kriri::Describe(engine::ClassDef<Kriri>& d) { d.method("Grow", &Kriri::Grow); }

ENGINE_CLASS(Kriri)
