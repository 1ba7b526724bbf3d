// Each chapter's frame in a window of 1920 x 1080 on this machine's renderer
// (Mesa's software one under Xvfb), against the headless frame of the same
// scene: every chapter's overworld at its spawn point, and a battle in the
// first.
#include <benchmark/benchmark.h>

#include <memory>

#include "creatures/EncryptedPrefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Gl.h"
#include "engine/platform/VirtualDisplay.h"
#include "battle/BattlePanel_Story.h"
#include "tests/support/AllTypes.h"
#include "world/Player_Story.h"

namespace {

using engine::platform::GameWindow;
using engine::platform::VirtualDisplay;

// Builds a world and runs it to the state to be timed, so that loading and start-up stay outside
// the measured loop. The battle path needs a scene with a Player_Story, whose pointer is used
// unchecked.
std::unique_ptr<engine::World> chapter(const char* scene, bool battle) {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  o.settings.set("screenWidth", 1920);
  o.settings.set("screenHeight", 1080);
  auto world = std::make_unique<engine::World>(std::move(o));
  // The fixed seed gives the headless and windowed cases of a scene the same random sequence.
  world->setRandom(std::make_unique<engine::GeneratorRandom>(7));
  // The creature is stored before loadScene so that the scene's set-up can already read it.
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 8);
  world->loadScene(scene);
  if (battle) {
    auto* hub = world->findComponent<Player_Story>();
    auto& input = world->module<engine::InputModule>();
    input.setJoystick("Movement", {0, 1});
    // Walks until z reaches 5.5; the cap of 600 frames ends the loop even if the player is held
    // up.
    for (int i = 0; i < 600 && hub->object().position().z < 5.5f; ++i) world->frame();
    // Releases the stick, so the wait for the battle panel runs without movement input.
    input.setJoystick("Movement", {0, 0});
    for (int i = 0; i < 1200 && !hub->bp->object().shownInHierarchy(); ++i) world->frame();
    for (int i = 0; i < 120; ++i) world->frame();  // past the fade
  } else {
    for (int i = 0; i < 120; ++i) world->frame();
  }
  return world;
}

void headless(benchmark::State& state, const char* scene, bool battle) {
  auto world = chapter(scene, battle);
  // One iteration is one world frame with nothing drawn, the baseline for the windowed case of the
  // same scene.
  for (auto _ : state) world->frame();
}

void windowed(benchmark::State& state, const char* scene, bool battle) {
  // Declared first so that it is destroyed last, after the window and the world; it stays null
  // when a display is already present.
  std::unique_ptr<VirtualDisplay> display;
  if (!VirtualDisplay::displayPresent()) display = std::make_unique<VirtualDisplay>(1920, 1080);
  auto world = chapter(scene, battle);
  GameWindow window(*world, false);
  // Ticks in one frame at the target rate, by integer division, so the rate must not be zero. Each
  // iteration passes this same period, however long the drawing took.
  const int64_t period = engine::kTicksPerSecond / world->app().targetFrameRate();
  for (auto _ : state) {
    window.frame(period);
    glFinish();  // the picture is done, not only queued
  }
  state.counters["width"] = window.window().size().x;
  state.counters["height"] = window.window().size().y;
}

// Real time is measured because the default, the main thread's CPU time, would miss work done in a
// renderer's other threads.
BENCHMARK_CAPTURE(headless, Outside, "Outside", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(windowed, Outside, "Outside", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(headless, Outside2, "Outside2", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(windowed, Outside2, "Outside2", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(headless, Outside3, "Outside3", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(windowed, Outside3, "Outside3", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(headless, Outside4, "Outside4", false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(windowed, Outside4, "Outside4", false)->Unit(benchmark::kMillisecond)->UseRealTime();
// Loads the same scene as the first pair; only the flag differs, and the case name keeps the
// results apart.
BENCHMARK_CAPTURE(headless, OutsideBattle, "Outside", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(windowed, OutsideBattle, "Outside", true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The types are registered before any benchmark runs, as the scenes are loaded inside the
  // benchmarks.
  testsupport::registerAllTypes();
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so anything left over ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
