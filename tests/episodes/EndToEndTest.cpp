// Each episode scene played from the menu's button back to the menu, driven
// by the input scripts in content/scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "tests/episodes/EpisodeWorld.h"

using namespace engine;

namespace {

// Runs the menu with the script for up to `seconds`; returns the scenes in
// the order they became active.
std::vector<std::string> play(World& world, const std::string& script, double seconds) {
  InputScript input = InputScript::load(world.contentDir() + "/scripts/" + script);
  world.loadScene("Menu");
  std::vector<std::string> scenes{world.activeSceneName()};
  const double end = world.time() + seconds;
  while (world.time() < end) {
    input.applyBefore(world);
    world.frame();
    if (world.activeSceneName() != scenes.back()) scenes.push_back(world.activeSceneName());
    if (input.finished() && scenes.size() > 1 && scenes.back() == "Menu") break;
  }
  return scenes;
}

// Twice: the first visit gives the story party its lead, the second changes nothing.
TEST(EndToEnd, TutorialFromTheMenuAndBack) {
  World world(episodetest::memoryStore());
  const auto scenes = play(world, "tutorial.json", 180);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "Tutorial", "Menu", "Tutorial", "Menu"}))
      << episodetest::problems(world);
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Dreltal");
  EXPECT_FALSE(Prefs::HasKey("Slot1"));
  world.runFor(3);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_EQ(episodetest::problems(world), "");
}

}  // namespace
