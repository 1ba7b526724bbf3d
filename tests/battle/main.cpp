// The battle tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "StoryBattleFixture.h"
#include "app/AllTypes.h"
#include "engine/core/Registry.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine, game::Folder::Creatures, game::Folder::Battle, game::Folder::World});
  engine::Registry::instance().add<storybattle::StoryBattleProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
