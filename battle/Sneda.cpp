/*
 * Registers the Sneda component with the engine and defines no behaviour.
 */
#include "battle/Sneda.h"

#include "engine/Describe.h"

ENGINE_CLASS(Sneda)
