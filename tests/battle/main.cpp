// The battle tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "StoryBattleFixture.h"
#include "engine/Registry.h"
#include "tests/support/AllTypes.h"

int main(int argc, char** argv) {
  testsupport::registerAllTypes();
  engine::Registry::instance().add<storybattle::StoryBattleProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
