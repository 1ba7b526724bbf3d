/*
 * Loads one JSON scene full of media, input and render components and checks that its values and
 * object references arrive in the live components. mediaScene() builds that scene around a
 * controller value, so the same scene serves with an inline controller, a controller file, a
 * missing file and a faulty controller. The fixture fills in the assets that the scene names
 * before a test loads it. A load that fails throws SceneError and must leave the world as it was.
 */
#include "quorvet_paths.h"
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MediaProbe.h"
#include "engine/store/PlainStore.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NavMeshAgent.h"
#include "engine/render/Renderer.h"

using namespace engine;
using nlohmann::json;

namespace {

// Builds one entry of a "components" list. The fields come in by value so that they can be moved
// into the result.
json component(const char* cls, json fields) { return {{"class", cls}, {"fields", std::move(fields)}}; }

// The controller goes into the Animator's field unchanged: an object is an inline controller, a
// string names a file. nlohmann reads braces as an object when every entry is a pair led by a
// string, and as an array otherwise, so the extra braces around a single child or component keep
// those lists arrays. Object references are paths from a root object, such as "Player/Camera".
json mediaScene(json controller) {
  return {{"objects",
           json::array(
               {{{"name", "Player"},
                 {"tag", "Player"},
                 {"components",
                  {component("LookController", {{"rotationSpeed", 0.3}, {"camera", "Player/Camera"}}),
                   component("NavMeshAgent", {{"speed", 2.0}, {"stoppingDistance", 0.5}})}},
                 {"children",
                  {{{"name", "Camera"},
                    {"tag", "MainCamera"},
                    {"components", {component("Camera", {{"fieldOfView", 40}})}}}}}},
                {{"name", "Manager"},
                 {"components",
                  {{{"class", "MediaProbe"}},
                   component("AudioSource", {{"clip", "Theme"}, {"volume", 3.0}, {"loop", true}, {"playOnAwake", true}}),
                   component("Animator", {{"controller", controller}}),
                   component("Light", {{"color", {0, 1, 0, 1}}, {"intensity", 2}}),
                   component("MeshRenderer", {{"sharedMaterial", "Ball"}}),
                   component("Animation", {{"clip", "Panel"}, {"length", 1.0}, {"playAutomatically", true}})}},
                 {"children", {{{"name", "Tut"}, {"shown", false}}}}},
                {{"name", "LJoystick"},
                 {"components", {component("Joystick", {{"knob", "LJoystick/Handle"}})}},
                 {"children", {{{"name", "Handle"}}}}}})}};
}

// Idle is entered on load. The action of czBallAnim sits at time 0 and shows "Tut", which the
// scene creates hidden, so a played state leaves a visible trace.
const json kController = {{"entry", "Idle"},
                          {"states",
                           {{"Idle", {{"length", 1.0}, {"loop", true}}},
                            {"czBallAnim", {{"length", 1.0}, {"actions", {{{"time", 0.0}, {"show", "Tut"}}}}}}}}};

struct SceneFixture : ::testing::Test {
  void SetUp() override {
    // Assets belong to a World, so a test that makes a second World has to create them again
    // there.
    world.assets().clip("Theme")->length = 10.0f;
    world.assets().material("Ball")->color = Color::red();
    mediatest::MediaProbe::StaticClass();
  }
  World world;
};

TEST_F(SceneFixture, ASceneOfMediaComponentsLoads) {
  world.registerScene("Media", mediaScene(kController));
  world.loadScene("Media");
  Object* manager = world.find("Manager");
  ASSERT_NE(manager, nullptr);
  auto* source = manager->getComponent<AudioSource>();
  // The scene asks for 3.0; the volume is clamped to 1.
  EXPECT_EQ(source->volume(), 1.0f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(manager->getComponent<Light>()->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(manager->getComponent<Renderer>()->sharedMaterial()->name, "Ball");
  EXPECT_TRUE(manager->getComponent<Animation>()->isPlaying());
  auto* anim = manager->getComponent<Animator>();
  EXPECT_EQ(anim->currentState(), "Idle");
  // Entering the entry state on load does not count as a play.
  EXPECT_TRUE(anim->plays().empty());
  EXPECT_EQ(Camera::main(world)->fieldOfView(), 40.0f);
  EXPECT_EQ(world.find("Player")->getComponent<NavMeshAgent>()->stoppingDistance, 0.5f);
  // The path in the scene file must lead to the very object whose camera is the main one.
  EXPECT_EQ(world.find("Player")->getComponent<LookController>()->camera.get(), &Camera::main(world)->object());
  // The scene gives no "Movement" field, yet the joystick is found under that name.
  EXPECT_EQ(world.module<InputModule>().joystick("Movement")->knob.get(), world.find("Handle"));

  anim->PlayFromStart("czBallAnim");
  // A single frame is enough, since the action is due at time 0 of the state.
  world.frame();
  EXPECT_TRUE(manager->child("Tut")->shown());
}

TEST_F(SceneFixture, ControllerFilesAreReadFromTheAnimatorsFolder) {
  const auto dir = std::filesystem::path(QUORVET_TEST_BINARY_DIR) / "media-content";
  std::filesystem::create_directories(dir / "animators");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(dir / "animators" / "UI.json") << kController.dump();
  WorldOptions opt;
  opt.contentDir = dir.string();
  World filed(std::move(opt));
  filed.assets().clip("Theme");
  filed.assets().material("Ball");
  filed.registerScene("Media", mediaScene("UI"));
  filed.loadScene("Media");
  EXPECT_EQ(filed.find("Manager")->getComponent<Animator>()->currentState(), "Idle");

  filed.registerScene("Missing", mediaScene("NoSuchController"));
  try {
    filed.loadScene("Missing");
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchController.json"), std::string::npos) << e.what();
  }
  // The failed load must leave the earlier scene active.
  EXPECT_EQ(filed.activeSceneName(), "Media");
}

TEST_F(SceneFixture, AFaultyInlineControllerKeepsTheWholeFileOut) {
  json bad = kController;
  // The faulty action is due at 0.5, but no frame runs here: the unknown method must be found
  // while loading, not when the action falls due. The change is made to a copy, so kController
  // stays valid for the other tests.
  bad["states"]["czBallAnim"]["actions"].push_back({{"time", 0.5}, {"call", "Nonexistent_Method"}});
  world.registerScene("Bad", mediaScene(bad));
  try {
    world.loadScene("Bad");
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    const std::string what = e.what();
    // The message has to lead from the scene through object, component and field down to the
    // faulty name.
    for (const char* part : {"scene \"Bad\"", "Manager", "Animator", "controller", "Nonexistent_Method"})
      EXPECT_NE(what.find(part), std::string::npos) << part << " missing in: " << what;
  }
  EXPECT_TRUE(world.objects().empty());
}

}  // namespace
