// The creatures tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "creatures/Types.h"
#include "engine/core/Registry.h"
#include "engine/core/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  creatures::registerTypes();
  engine::Registry::instance().add<creaturetest::GrowProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
