// The services tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
