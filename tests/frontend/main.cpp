// The frontend tests: every folder's component classes (they load the menu
// and boot scenes of content/), then the tests.
#include <gtest/gtest.h>

#include "app/AllTypes.h"

int main(int argc, char** argv) {
  game::registerAllTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
