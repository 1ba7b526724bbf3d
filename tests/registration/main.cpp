// The registration test: nothing is registered before it runs, so that each
// folder's list is seen filling an empty registry.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
