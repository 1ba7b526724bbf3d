/*
 * Registers a component class that exposes no fields or methods.
 */
#include "episodes/Tutorial.h"

#include "engine/core/Describe.h"

ENGINE_CLASS(Tutorial)
