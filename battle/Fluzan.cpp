/*
 * Enters the empty Fluzan component in the engine's class registry.
 */
#include "battle/Fluzan.h"

#include "engine/Describe.h"

ENGINE_CLASS(Fluzan)
