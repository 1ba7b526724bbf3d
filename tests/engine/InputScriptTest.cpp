/*
 * Drives a World with a parsed input script and reads the effects back from the input module, the
 * log and the journal that Probe components write. The running tests share one loop: applyBefore
 * hands over what is due for the coming frame, then frame() runs it, and frameCount() afterwards
 * is the number of the frame just run. Applied after frame() instead, an entry would land a frame
 * late. The last test only parses, and expects each faulty script to throw.
 */
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using enginetest::journal;
using nlohmann::json;

namespace {

// An entry's number is that of the frame in which its effect shows: with frameCount() at 2,
// applyBefore serves the entry for 3, and the frame that follows leaves the count at 3.
TEST(InputScript, EntriesArriveInTheFrameTheyName) {
  journal().clear();
  World world;
  // json::array is spelled out because nlohmann turns a brace list made up of pairs led by a
  // string into an object.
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
    // Only what this frame added to the journal counts, so a ping is booked to the frame that ran
    // it.
    for (size_t i = before; i < journal().size(); ++i)
      if (journal()[i] == "p.Ping") pingFrames.push_back(world.frameCount());
  }
  EXPECT_EQ(spaceFrames, (std::vector<int64_t>{3}));
  EXPECT_EQ(pingFrames, (std::vector<int64_t>{5}));
  EXPECT_EQ(world.frameCount(), 8);
  // A click on a button that does not exist costs one warning; the script still reaches its quit.
  EXPECT_EQ(world.log().count(LogLevel::Warning, "no button \"Canvas/Nothing\""), 1);
}

// Entries in the order written, each waiting for its scene, object and delay;
// a standing rule does not hold the script up and fires each time its object
// shows anew, while its scene lasts.
TEST(InputScript, ConditionsWaitAndRepeatingEntriesFireAgain) {
  journal().clear();
  World world;
  auto button = [](const char* name, json onClick) {
    return json{{"name", name}, {"components", json::array({{{"class", "Button"}, {"fields", {{"onClick", onClick}}}}})}};
  };
  world.registerScene(
      "S", {{"objects",
             json::array({{{"name", "n"}, {"components", json::array({{{"class", "Probe"}}})}},
                          {{"name", "Canvas"},
                           {"children",
                            json::array({button("Go", json::array({{{"target", "n"}, {"method", "Ping"}}})),
                                         {{"name", "Panel"},
                                          {"shown", false},
                                          {"children", json::array({button("Yes", json::array({{{"target", "n"}, {"method", "Take"}, {"arg", 1}}}))})}}})}}})}});
  world.registerScene("T", {{"objects", json::array()}});
  world.loadScene("S");
  // Entry 0 stands by while 1 and 2 are worked through in order. Its delay of 2 counts from the
  // frame the panel shows, so 5, 15 and 45 give takes in 7, 17 and 47. Entry 1 has no condition to
  // wait for, so its 30 count from frame 1 and end in 31.
  auto script = InputScript::parse(
      json::array({{{"scene", "S"}, {"when", "Canvas/Panel/Yes"}, {"after", 2}, {"click", "Canvas/Panel/Yes"}, {"each", true}},
                   {{"after", 30}, {"click", "Canvas/Go"}},
                   {{"scene", "T"}, {"quit", true}}}),
      "test");
  std::vector<std::string> reported;
  script.setReporter([&](World&, const InputScript::Action& a) { reported.push_back(a.name); });
  Object* panel = world.find("Canvas")->child("Panel");
  std::vector<int64_t> takes, pings;
  std::string waiting;
  while (!world.app().quitRequested() && world.frameCount() < 80) {
    // Number of the frame about to run. The panel changes before applyBefore, so the script sees
    // it for that same frame. The panel pointer is last used for frame 45, ahead of the scene
    // switch at 60.
    const int64_t next = world.frameCount() + 1;
    if (next == 5 || next == 15 || next == 45) panel->show();
    if (next == 10 || next == 40) panel->hide();
    if (next == 60) {
      // Read before the switch, while entry 2 still lacks its scene; the index counts from 0 and
      // includes the standing rule.
      waiting = script.waitingFor();
      world.switchScene("T");
    }
    script.applyBefore(world);
    size_t before = journal().size();
    world.frame();
    for (size_t i = before; i < journal().size(); ++i) {
      if (journal()[i] == "p.Take 1") takes.push_back(world.frameCount());
      if (journal()[i] == "p.Ping") pings.push_back(world.frameCount());
    }
  }
  EXPECT_EQ(takes, (std::vector<int64_t>{7, 17, 47}));
  EXPECT_EQ(pings, (std::vector<int64_t>{31}));
  EXPECT_EQ(waiting, "entry 2, scene \"T\"");
  EXPECT_TRUE(world.app().quitRequested());
  EXPECT_EQ(world.activeSceneName(), "T");
  EXPECT_TRUE(script.finished());
  // One name per fired action, in firing order, so Go at 31 sits between the takes at 17 and 47.
  // The quit reports an empty name.
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Canvas/Panel/Yes", "Canvas/Panel/Yes", "Canvas/Go", "Canvas/Panel/Yes", ""}));
}

// A walk steers the joystick in the mover's own frame (turned a quarter to
// the right here) until it stands within reach, lets go, and the script goes on.
TEST(InputScript, AWalkSteersInTheMoversFrameUntilItArrives) {
  World world;
  world.registerScene("S", {{"objects", json::array({{{"name", "Player"}},
                                                      {{"name", "Stick"}, {"components", json::array({{{"class", "Joystick"}}})}}})}});
  world.loadScene("S");
  Object* player = world.find("Player");
  // A quarter turn about y points the mover's forward axis, +z, at world +x, so the goal (10, 0)
  // needs a push of (0, 1), not (1, 0).
  player->setRotation(eulerToQuat(Vec3(0, 90, 0)));
  auto script = InputScript::parse(
      json::array({{{"after", 1}, {"walk", {10, 0}}, {"within", 0.3}}, {{"after", 5}, {"key", "Space"}}}), "test");
  auto& input = world.module<InputModule>();
  std::optional<Vec2> first;
  int64_t arrived = -1, space = -1;
  // The mover's step, as a frame's physics would take it.
  for (int i = 0; i < 400 && space < 0; ++i) {
    script.applyBefore(world);
    world.frame();
    const Vec2 axes = input.joystickAxes("Movement");
    const bool pushed = axes.x != 0 || axes.y != 0;
    if (!first && pushed) first = axes;
    // Arrival is the first frame with a centred stick after a push; without the check on first, an
    // idle frame before the walk begins would count.
    if (first && arrived < 0 && !pushed) arrived = world.frameCount();
    // Moves in the mover's own frame, 0.1 for a full push, and after frame(), so the next
    // applyBefore steers from the new position. Covering 10 less the reach of 0.3 takes about 97
    // steps, well under the cap of 400.
    player->translate(Vec3(axes.x * 0.1f, 0, axes.y * 0.1f), true);
    if (input.keyDown(Key::Space)) space = world.frameCount();
  }
  // The goal lies straight ahead of a mover facing +x.
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->x, 0, 1e-5);
  EXPECT_NEAR(first->y, 1, 1e-5);
  EXPECT_NEAR(player->position().x, 10, 0.3);
  ASSERT_GT(arrived, 0);
  EXPECT_EQ(space, arrived + 5);
}

// Each case pairs a script with a piece of the message parse must throw; entries are numbered from
// 0.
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
      {json::array({{{"after", -1}, {"key", "Space"}}}), "\"after\" must be a whole number from 0"},
      {json::array({{{"scene", 3}, {"key", "Space"}}}), "\"scene\" must be a text"},
      {json::array({{{"when", "A"}, {"each", 1}, {"key", "Space"}}}), "\"each\" must be true or false"},
      {json::array({{{"after", 1}, {"walk", {1, 2}}, {"within", 0}}}), "\"within\" must be a distance above 0"},
      // Numbers out of range, never turned into infinities.
      {json::array({{{"frame", 1}, {"drag", {1e300, 1e300}}}}), "entry 0: \"drag\" x: 1e+300 is outside -100000 to 100000"},
      {json::array({{{"frame", 1}, {"joystick", "Movement"}, {"axes", {0, 1.5}}}}), "\"axes\" y: 1.5 is outside -1 to 1"},
      {json::array({{{"frame", 1}, {"axis", "Vertical"}, {"value", -3}}}), "\"value\": -3 is outside -1 to 1"},
      {json::array({{{"frame", 1}, {"tap", {-5, 10}}}}), "\"tap\" x: -5 is outside 0 to 100000"},
      {json::array({{{"frame", 1}, {"walk", {1, 2e7}}}}), "\"walk\" y"},
      // Keys that belong to no condition or to another action.
      {json::array({{{"frame", 1}, {"key", "Space"}}, {{"frame", 2}, {"tap", {1, 1}}, {"tpa", 1}}}),
       "entry 1: unknown key \"tpa\""},
      {json::array({{{"frame", 1}, {"click", "A"}, {"value", 1}}}), "entry 0: unknown key \"value\""},
      {json::array({{{"frame", 1}, {"key", "Space"}, {"click", "A"}}}), "more than one action"},
      {json::array({{{"frame", 1}, {"quit", false}}}), "\"quit\" must be true"},
  };
  // Only std::runtime_error is caught, so an nlohmann exception leaking out of parse, which
  // derives from std::exception directly, would fail the test.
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
