#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using enginetest::journal;
using nlohmann::json;

namespace {

TEST(InputScript, EntriesArriveInTheFrameTheyName) {
  journal().clear();
  World world;
  world.registerScene("S", {{"objects", json::array({{{"name", "n"}, {"components", json::array({{{"class", "Probe"}}})}},
                                                      {{"name", "Canvas"}, {"children", json::array({{{"name", "Go"}, {"components", json::array({{{"class", "Button"}, {"fields", {{"onClick", json::array({{{"target", "n"}, {"method", "Ping"}}})}}}}})}}})}}})}});
  world.loadScene("S");
  auto script = InputScript::parse(json::array({{{"frame", 3}, {"key", "Space"}},
                                                {{"frame", 5}, {"click", "Canvas/Go"}},
                                                {{"frame", 6}, {"click", "Canvas/Nothing"}},
                                                {{"frame", 8}, {"quit", true}}}),
                                   "test");
  std::vector<int64_t> spaceFrames, pingFrames;
  while (!world.app().quitRequested() && world.frameCount() < 20) {
    script.applyBefore(world);
    size_t before = journal().size();
    world.frame();
    if (world.module<InputModule>().keyDown(Key::Space)) spaceFrames.push_back(world.frameCount());
    for (size_t i = before; i < journal().size(); ++i)
      if (journal()[i] == "p.Ping") pingFrames.push_back(world.frameCount());
  }
  EXPECT_EQ(spaceFrames, (std::vector<int64_t>{3}));
  EXPECT_EQ(pingFrames, (std::vector<int64_t>{5}));
  EXPECT_EQ(world.frameCount(), 8);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "no button \"Canvas/Nothing\""), 1);
}

TEST(InputScript, FaultyScriptsNameTheEntry) {
  struct Case {
    json script;
    const char* mention;
  } cases[] = {
      {json::object(), "a list of entries"},
      {json::array({{{"key", "Space"}}}), "entry 0: needs \"frame\""},
      {json::array({{{"frame", 1}, {"key", "Space"}}, {{"frame", 2}, {"key", "Q"}}}), "entry 1: unknown key \"Q\""},
      {json::array({{{"frame", 1}, {"axis", "Up"}, {"value", 1}}}), "axis must be"},
      {json::array({{{"frame", 1}, {"drag", {1}}}}), "expected [x, y]"},
      {json::array({{{"frame", 1}, {"dance", true}}}), "needs one of"},
  };
  for (auto& c : cases) {
    try {
      InputScript::parse(c.script, "input script s.json");
      ADD_FAILURE() << c.mention;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("s.json"), std::string::npos);
    }
  }
}

}  // namespace
