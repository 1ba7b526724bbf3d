#pragma once
#include "frontend/Ads.h"
#include "world/Manager.h"
