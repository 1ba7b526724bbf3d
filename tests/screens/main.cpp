// The screens tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine, game::Folder::Creatures, game::Folder::Battle, game::Folder::World,
                         game::Folder::Screens});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
