// The first chapter's frame in a window at the settings' screen size on this
// machine's renderer (Mesa's software one under Xvfb), against the headless
// frame of the same scene: the overworld at the spawn point, and a battle.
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
#include "app/AllTypes.h"
#include "world/Player_Story.h"

namespace {

using engine::platform::GameWindow;
using engine::platform::VirtualDisplay;

std::unique_ptr<engine::World> outside(bool battle) {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  auto world = std::make_unique<engine::World>(std::move(o));
  world->setRandom(std::make_unique<engine::GeneratorRandom>(7));
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 8);
  world->loadScene("Outside");
  if (battle) {
    auto* hub = world->findComponent<Player_Story>();
    auto& input = world->module<engine::InputModule>();
    input.setJoystick("Movement", {0, 1});
    for (int i = 0; i < 600 && hub->object().position().z < 5.5f; ++i) world->frame();
    input.setJoystick("Movement", {0, 0});
    for (int i = 0; i < 1200 && !hub->bp->object().shownInHierarchy(); ++i) world->frame();
    for (int i = 0; i < 120; ++i) world->frame();  // past the fade
  } else {
    for (int i = 0; i < 120; ++i) world->frame();
  }
  return world;
}

void headless(benchmark::State& state, bool battle) {
  auto world = outside(battle);
  for (auto _ : state) world->frame();
}

void windowed(benchmark::State& state, bool battle) {
  std::unique_ptr<VirtualDisplay> display;
  if (!VirtualDisplay::displayPresent()) display = std::make_unique<VirtualDisplay>();
  auto world = outside(battle);
  GameWindow window(*world, false);
  const int64_t period = engine::kTicksPerSecond / world->app().targetFrameRate();
  for (auto _ : state) {
    window.frame(period);
    glFinish();  // the picture is done, not only queued
  }
  state.counters["width"] = window.window().size().x;
  state.counters["height"] = window.window().size().y;
}

void BM_HeadlessOutsideOverworld(benchmark::State& s) { headless(s, false); }
void BM_WindowedOutsideOverworld(benchmark::State& s) { windowed(s, false); }
void BM_HeadlessOutsideBattle(benchmark::State& s) { headless(s, true); }
void BM_WindowedOutsideBattle(benchmark::State& s) { windowed(s, true); }
BENCHMARK(BM_HeadlessOutsideOverworld)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowedOutsideOverworld)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessOutsideBattle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowedOutsideBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  game::registerAllTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
