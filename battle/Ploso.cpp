/*
 * Sets up Ploso's player slots from two default moves; Grow passes lvl to learnAt, listing Rollout
 * at 29 and Earthquake at 45.
 */
#include "battle/Ploso.h"

#include "engine/Describe.h"

namespace {
const MoveSetBase::SlotDefaults kDefaults = {"Tackle", "Rock Throw", nullptr, nullptr};
}  // namespace

void Ploso::Awake() { loadPlayerSlots(slots(), kDefaults); }

void Ploso::Grow(int lvl) { learnAt(slots(), lvl, {{29, 3, "Rollout"}, {45, 4, "Earthquake"}}); }

void Ploso::Describe(engine::ClassDef<Ploso>& d) { d.method("Grow", &Ploso::Grow); }

ENGINE_CLASS(Ploso)
