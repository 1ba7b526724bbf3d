#include "creatures/Computer.h"

ENGINE_REGISTER(Computer)
