// The screens tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "battle/Types.h"
#include "creatures/Types.h"
#include "engine/core/Types.h"
#include "screens/Types.h"
#include "world/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  creatures::registerTypes();
  battle::registerTypes();
  world::registerTypes();
  screens::registerTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
