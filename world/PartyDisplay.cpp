/*
 * Registers the abstract panel type; derived classes supply its operations.
 */
#include "world/PartyDisplay.h"

#include "engine/core/Describe.h"

ENGINE_CLASS(PartyDisplay)
