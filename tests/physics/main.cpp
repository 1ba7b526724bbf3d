// The physics tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "ContactProbe.h"
#include "app/AllTypes.h"

#include "engine/core/Registry.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine});
  engine::Registry::instance().add<physicstest::ContactProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
