// The engine tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "Probe.h"

#include "engine/core/Registry.h"
#include "engine/core/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  engine::Registry::instance().add<enginetest::Probe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
