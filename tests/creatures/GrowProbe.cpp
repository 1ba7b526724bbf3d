#include "CreatureWorld.h"

namespace creaturetest {
ENGINE_REGISTER(GrowProbe)
}
