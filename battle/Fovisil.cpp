#include "battle/Fovisil.h"

ENGINE_REGISTER(Fovisil)
