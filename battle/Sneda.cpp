#include "battle/Sneda.h"

ENGINE_REGISTER(Sneda)
