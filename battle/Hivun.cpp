/*
 * Enters the empty Hivun component in the engine's class registry.
 */
#include "battle/Hivun.h"

#include "engine/Describe.h"

ENGINE_CLASS(Hivun)
