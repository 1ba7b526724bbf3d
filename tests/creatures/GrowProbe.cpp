/*
 * Registers the probe's Grow method under the name that messages use.
 */
#include "CreatureWorld.h"

#include "engine/core/Describe.h"

namespace creaturetest {
void GrowProbe::Describe(engine::ClassDef<GrowProbe>& d) {
  d.method("Grow", &GrowProbe::Grow);
}

ENGINE_CLASS(GrowProbe)
}
