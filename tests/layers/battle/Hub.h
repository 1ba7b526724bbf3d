#pragma once
#include "battle/Executer.h"
#include "world/Player_Story.h"
