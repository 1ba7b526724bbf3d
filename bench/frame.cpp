// One frame of 1,000 shown objects, each with a frame step and a running
// sequence; the movement joystick read among 1,000 objects.
#include <benchmark/benchmark.h>

#include "app/AllTypes.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float angle = 0;
  int ticks = 0;
  void Start() override { start(Loop()); }
  void Update() override { angle += 90.0f * world().frameTime(); }
  engine::Seq Loop() {
    while (true) {
      ++ticks;
      co_await engine::nextFrame();
    }
  }
};
ENGINE_CLASS(Spinner)

void BM_FrameOf1000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.createObject("o" + std::to_string(i))->addComponent<Spinner>();
  world.frame();  // starts
  for (auto _ : state) world.frame();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Objects);

// A mover reads its joystick every frame; the joystick's object comes last.
void BM_JoystickAmong1000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.createObject("o" + std::to_string(i))->addComponent<Spinner>();
  world.createObject("Pad")->addComponent<engine::Joystick>();
  auto& input = world.module<engine::InputModule>();
  for (auto _ : state) benchmark::DoNotOptimize(input.joystickAxes("Movement"));
}
BENCHMARK(BM_JoystickAmong1000Objects);

}  // namespace

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
