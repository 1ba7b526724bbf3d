// The creatures tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "creatures/Types.h"
#include "engine/Registry.h"
#include "engine/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  creatures::registerTypes();
  engine::Registry::instance().add<creaturetest::GrowProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
