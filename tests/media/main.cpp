// The media tests: the component classes they load, then the tests.
#include <gtest/gtest.h>

#include "MediaProbe.h"
#include "app/AllTypes.h"

#include "engine/core/Registry.h"

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine});
  engine::Registry::instance().add<mediatest::MediaProbe>();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
