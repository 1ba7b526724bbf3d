// The replay tests of the fuzz targets: every folder's component classes,
// then the tests.
#include <gtest/gtest.h>

#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerAllTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
