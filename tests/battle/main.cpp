// The battle tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "StoryBattleFixture.h"
#include "battle/Types.h"
#include "creatures/Types.h"
#include "engine/core/Registry.h"
#include "engine/core/Types.h"
#include "world/Types.h"

int main(int argc, char** argv) {
  engine::registerTypes();
  creatures::registerTypes();
  battle::registerTypes();
  world::registerTypes();
  engine::Registry::instance().add<storybattle::StoryBattleProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
