#pragma once
// Every folder's component classes, for the suites that load game scenes; a
// new folder's registerTypes() is added here and in app/main.cpp.
#include "battle/Types.h"
#include "creatures/Types.h"
#include "engine/core/Types.h"
#include "episodes/Types.h"
#include "frontend/Types.h"
#include "screens/Types.h"
#include "world/Types.h"

namespace testsupport {

inline void registerAllTypes() {
  engine::registerTypes();
  creatures::registerTypes();
  battle::registerTypes();
  world::registerTypes();
  screens::registerTypes();
  frontend::registerTypes();
  episodes::registerTypes();
}

}  // namespace testsupport
