#pragma once
#include "episodes/One.h"
