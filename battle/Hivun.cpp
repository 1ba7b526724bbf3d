#include "battle/Hivun.h"

ENGINE_REGISTER(Hivun)
