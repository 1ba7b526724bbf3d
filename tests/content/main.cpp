// The content tests: every folder's component classes and the runner's demo
// ticker, then the tests.
#include <gtest/gtest.h>

#include "app/DemoTicker.h"
#include "engine/core/Registry.h"
#include "tests/support/AllTypes.h"

int main(int argc, char** argv) {
  testsupport::registerAllTypes();
  engine::Registry::instance().add<DemoTicker>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
