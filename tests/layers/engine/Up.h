#pragma once
  #  include "creatures/Prefs.h"
