// The soak: every folder's component classes and the runner's demo ticker,
// then the tests.
#include <gtest/gtest.h>

#include "app/DemoTicker.h"
#include "engine/core/Registry.h"
#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerAllTypes();
  engine::Registry::instance().add<DemoTicker>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
