#include "episodes/Tutorial.h"

ENGINE_REGISTER(Tutorial)
