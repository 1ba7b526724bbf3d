/*
 * Registers the shared party base class with the engine.
 */
#include "creatures/Party.h"

#include "engine/core/Describe.h"

ENGINE_CLASS(Party)
