// The headless runner's frame with the story narrator watching it: a scene of
// 8,000 plain objects (a camera and a handful of shown buttons besides), the
// same with an object made and one destroyed every frame, and the first
// chapter with the same 8,000 plain objects added or without them.
// Each is timed as the world's frame alone and as the frame with the
// narrator's look after it, so the difference is the narrator's share.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/story/StoryNarrator.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"
#include "app/AllTypes.h"

namespace {

constexpr int kPlain = 8000;

std::unique_ptr<engine::World> makeWorld() {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  o.random = std::make_unique<engine::GeneratorRandom>(7);
  return std::make_unique<engine::World>(std::move(o));
}

void addPlain(engine::World& world, int n) {
  engine::Object* holder = world.createObject("Plain");
  for (int i = 0; i < n; ++i) world.createObject("p" + std::to_string(i), i % 2 ? holder : nullptr);
}

std::unique_ptr<engine::World> plainScene() {
  auto world = makeWorld();
  nlohmann::json buttons = nlohmann::json::array();
  for (int i = 0; i < 4; ++i)
    buttons.push_back({{"name", "Choice" + std::to_string(i)}, {"components", {{{"class", "Button"}}}}});
  world->registerScene("Plain", {{"objects",
                                  {{{"name", "Main Camera"}, {"components", {{{"class", "Camera"}}}}},
                                   {{"name", "Canvas"}, {"children", buttons}}}}});
  world->loadScene("Plain");
  addPlain(*world, kPlain);
  return world;
}

std::unique_ptr<engine::World> outside(int plain) {
  auto world = makeWorld();
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 8);
  world->loadScene("Outside");
  addPlain(*world, plain);
  return world;
}

// `churn`: an object made and one destroyed every frame, as a scene that
// spawns effects does.
void run(benchmark::State& state, engine::World& world, bool narrated, bool churn = false) {
  int64_t lines = 0;
  story::StoryNarrator narrator([&lines](const story::NarratedLine&) { ++lines; });
  narrator.observe(world);
  for (int i = 0; i < 120; ++i) {  // past the scene's start and the first collects
    world.frame();
    narrator.observe(world);
  }
  engine::Object* spawned = nullptr;
  for (auto _ : state) {
    if (churn) {
      world.destroy(spawned);
      spawned = world.createObject("Effect");
    }
    world.frame();
    if (narrated) narrator.observe(world);
  }
  state.counters["objects"] = static_cast<double>(world.objects().size());
}

void BM_PlainSceneFrame(benchmark::State& s) { run(s, *plainScene(), false); }
void BM_PlainSceneNarratedFrame(benchmark::State& s) { run(s, *plainScene(), true); }
void BM_OutsideFrame(benchmark::State& s) { run(s, *outside(static_cast<int>(s.range(0))), false); }
void BM_OutsideNarratedFrame(benchmark::State& s) { run(s, *outside(static_cast<int>(s.range(0))), true); }
void BM_PlainSceneChurnFrame(benchmark::State& s) { run(s, *plainScene(), false, true); }
void BM_PlainSceneChurnNarratedFrame(benchmark::State& s) { run(s, *plainScene(), true, true); }
BENCHMARK(BM_PlainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSceneNarratedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSceneChurnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSceneChurnNarratedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutsideFrame)->Arg(0)->Arg(kPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutsideNarratedFrame)->Arg(0)->Arg(kPlain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  game::registerAllTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
