// The platform tests: every folder's component classes and the runner's demo
// ticker (the layout table and the pictures load game scenes), then the tests.
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/DemoTicker.h"
#include "engine/core/Registry.h"
#include "app/AllTypes.h"

int main(int argc, char** argv) {
  // Mesa draws in software, whatever the machine has.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  // One drawing thread.
  setenv("LP_NUM_THREADS", "0", 0);
  game::registerAllTypes();
  engine::Registry::instance().add<DemoTicker>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
