// The media tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "MediaProbe.h"

#include "engine/core/Registry.h"
#include "engine/core/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  engine::Registry::instance().add<mediatest::MediaProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
