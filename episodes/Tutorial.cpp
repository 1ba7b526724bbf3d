#include "episodes/Tutorial.h"

#include "engine/Describe.h"

ENGINE_CLASS(Tutorial)
