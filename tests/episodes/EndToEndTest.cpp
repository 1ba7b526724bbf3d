// Each episode scene played from the menu's button back to the menu, driven
// by the input scripts in content/scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "tests/episodes/EpisodeWorld.h"

using namespace engine;

namespace {

// Loads the menu and runs the script, its frames counted from the load, for
// up to `seconds`; returns the scenes in the order they became active.
std::vector<std::string> play(World& world, const std::string& script, double seconds) {
  const std::string path = world.contentDir() + "/scripts/" + script;
  nlohmann::json entries = SceneLoader::readFile(path, "input script");
  for (auto& e : entries) e["frame"] = e["frame"].get<int64_t>() + world.frameCount();
  InputScript input = InputScript::parse(entries, path);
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

namespace {

// Twice: the first run unlocks episode 3; the second passes by the lab again.
TEST(EndToEnd, EpisodeTwoFromTheMenuAndBack) {
  World world(episodetest::memoryStore());
  Prefs::SetString("Slot1", "Zadeshish");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto scenes = play(world, "episode2.json", 120);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "2", "Menu"})) << episodetest::problems(world);
    EXPECT_EQ(Prefs::GetInt("SecondEpisode"), 1);
  }
  EXPECT_EQ(episodetest::problems(world), "");
}

}  // namespace
