// The frontend tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "creatures/Types.h"
#include "engine/Types.h"
#include "frontend/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  creatures::registerTypes();
  frontend::registerTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
