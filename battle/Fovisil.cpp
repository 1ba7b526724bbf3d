/*
 * Enters the empty Fovisil component in the engine's class registry.
 */
#include "battle/Fovisil.h"

#include "engine/Describe.h"

ENGINE_CLASS(Fovisil)
