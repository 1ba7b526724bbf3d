#include "battle/Fluzan.h"

ENGINE_REGISTER(Fluzan)
