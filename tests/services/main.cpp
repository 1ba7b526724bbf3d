// The services tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "engine/core/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
