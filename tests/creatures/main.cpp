// The creatures tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "app/AllTypes.h"
#include "engine/core/Registry.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine, game::Folder::Creatures});
  engine::Registry::instance().add<creaturetest::GrowProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
