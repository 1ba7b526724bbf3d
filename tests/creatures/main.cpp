// The creatures tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "engine/Registry.h"
#include "tests/support/AllTypes.h"

int main(int argc, char** argv) {
  testsupport::registerAllTypes();
  engine::Registry::instance().add<creaturetest::GrowProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
