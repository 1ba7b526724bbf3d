#pragma once
#include "battle/StoryHub.h"
#include "screens/PanelSync.h"
