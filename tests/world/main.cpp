// The world tests: the component classes they load, then the tests. The
// front end comes too: the kill zone's advertisement goes through its facade.
#include <gtest/gtest.h>

#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine, game::Folder::Creatures, game::Folder::Battle, game::Folder::World,
                         game::Folder::Screens, game::Folder::Frontend});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
