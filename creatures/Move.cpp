#include "creatures/Move.h"

ENGINE_REGISTER(Move)
