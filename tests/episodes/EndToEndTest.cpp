// Each episode scene played from the menu's button back to the menu, driven
// by the input scripts in content/scripts, twice in a row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Widgets.h"
#include "episodes/One.h"
#include "episodes/Three.h"
#include "tests/episodes/EpisodeWorld.h"

using namespace engine;

namespace {

// Loads the menu and runs the script, its frames counted from the load, until
// the game is back in the menu or `seconds` have passed; returns the scenes
// in the order they became active. `watch` runs after every frame.
std::vector<std::string> play(World& world, const std::string& script, double seconds,
                              const std::function<void()>& watch = {}) {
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
    if (watch) watch();
    if (world.activeSceneName() != scenes.back()) scenes.push_back(world.activeSceneName());
    if (scenes.size() > 2 && scenes.back() == "Menu") break;
  }
  return scenes;
}

// A repeatable run: the same draws every time.
WorldOptions seeded() {
  WorldOptions o = episodetest::memoryStore();
  o.random = std::make_unique<GeneratorRandom>(7);
  return o;
}

// The first visit gives the story party its lead, the second changes nothing.
TEST(EndToEnd, TutorialFromTheMenuAndBack) {
  World world(episodetest::memoryStore());
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto scenes = play(world, "tutorial.json", 90);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "Tutorial", "Menu"})) << episodetest::problems(world);
  }
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Dreltal");
  EXPECT_FALSE(Prefs::HasKey("Slot1"));
  world.runFor(3);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_EQ(episodetest::problems(world), "");
}

TEST(EndToEnd, EpisodeOneFromTheMenuAndBack) {
  World world(seeded());
  Prefs::SetString("Slot1", "Sirroden");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    bool battled = false, ended = false;
    const auto scenes = play(world, "episode1.json", 120, [&] {
      if (One* one = world.findComponent<One>()) {
        battled = battled || one->CurrentEnemyQuorvet == "Dreltal";
        ended = ended || one->died || one->enemy_died;
      }
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "1", "Menu"})) << episodetest::problems(world);
    EXPECT_TRUE(battled);
    EXPECT_TRUE(ended);
  }
  EXPECT_EQ(episodetest::problems(world), "");
}

// Episode 3 stays locked until episode 2 is finished; then it plays twice.
TEST(EndToEnd, EpisodeThreeOpensAfterEpisodeTwo) {
  World world(seeded());
  Prefs::SetString("Slot1", "Zadeshish");
  world.loadScene("Menu");
  world.runFor(3);
  world.find("Canvas")->child("RegularScreen/Episode3Button")->getComponent<Button>()->click();
  world.runFor(3);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_TRUE(world.find("Canvas")->child("ThirdEpPanel")->shown());

  EXPECT_EQ(play(world, "episode2.json", 120), (std::vector<std::string>{"Menu", "2", "Menu"}))
      << episodetest::problems(world);
  ASSERT_EQ(Prefs::GetInt("SecondEpisode"), 1);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    bool rewarded = false;
    const auto scenes = play(world, "episode3.json", 150, [&] {
      if (Three* three = world.findComponent<Three>()) rewarded = rewarded || three->talkedToGirl2;
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "3", "Menu"})) << episodetest::problems(world);
    EXPECT_TRUE(rewarded);
  }
  EXPECT_EQ(episodetest::problems(world), "");
}

// Twice: the first run unlocks episode 3; the second passes by the lab again.
TEST(EndToEnd, EpisodeTwoFromTheMenuAndBack) {
  World world(episodetest::memoryStore());
  Prefs::SetString("Slot1", "Dreltal");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto scenes = play(world, "episode2.json", 120);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "2", "Menu"})) << episodetest::problems(world);
    EXPECT_EQ(Prefs::GetInt("SecondEpisode"), 1);
  }
  EXPECT_EQ(episodetest::problems(world), "");
}

}  // namespace
