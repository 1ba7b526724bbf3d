// The staggered spawner's scene from content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/episodes/EpisodeWorld.h"

using namespace engine;

namespace {

// Runs the scene for six seconds of world time, notes the first frame in which each named object
// can be found, and checks that the five appear one second apart, counted from the first.
TEST(SpawnStart, FiveTemplatesOneSecondApart) {
  World world(episodetest::memoryStore());
  world.loadScene("Stagger");
  const char* names[] = {"StaggerOne", "StaggerTwo", "StaggerThree", "StaggerFour", "StaggerFive"};
  // Minus one marks a name not yet seen, so only its first sighting is recorded.
  std::vector<float> appeared(5, -1);
  while (world.time() < 6) {
    world.frame();
    for (int i = 0; i < 5; ++i)
      if (appeared[i] < 0 && world.find(names[i])) appeared[i] = world.time();
  }
  for (int i = 0; i < 5; ++i) {
    ASSERT_GE(appeared[i], 0) << names[i];
    EXPECT_NEAR(appeared[i] - appeared[0], static_cast<float>(i), 0.02f) << names[i];
  }
  // Each at its template's own place.
  EXPECT_EQ(world.find("StaggerFive")->position(), Vec3(4, 0, 5));
  EXPECT_EQ(episodetest::problems(world), "");
}

}  // namespace
