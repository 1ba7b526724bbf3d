/*
 * Enters Facing in the engine's class registry, without behaviour of its own.
 */
#include "battle/Facing.h"

#include "engine/core/Describe.h"

ENGINE_CLASS(Facing)
