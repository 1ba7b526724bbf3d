// The window mixer's cost for one frame of 1/60 s (368 output samples at
// 22050 a second, plus the frame's update) with 16 playing sources: music
// tunes and effects from content/audio/, looping, at pitches away from 1 and
// with a volume that changes every frame, against the 16.7 ms frame budget.
// No device is opened: the mixer is asked for samples as SDL's audio thread
// would ask. (On the development machine: about 11 us a frame for 16 sources,
// under 0.1 % of the budget; 32, the audible limit, cost twice that.)
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/AudioMixer.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Sound.h"

namespace {

using namespace engine::platform;

void mixFrame(benchmark::State& state) {
  const int sourceCount = static_cast<int>(state.range(0));
  SoundLibrary sounds(engine::defaultContentDir() + "/audio", nullptr);
  const char* clips[] = {"WildBattle", "Route2", "Hit1", "Tackle", "Fire", "Bubble", "SFX1", "Voice1",
                         "Scratch",    "Bite",   "Punch", "XPUP",  "BagNoise", "WaterSplash", "VashtRoar", "Cave"};
  std::vector<SourceState> sources;
  for (int i = 0; i < sourceCount; ++i) {
    SourceState s;
    s.source = static_cast<uintptr_t>(i + 1);
    s.playSerial = static_cast<uint64_t>(i + 1);
    s.sound = sounds.sound(clips[i % 16]);
    if (!s.sound) {
      state.SkipWithError("a sound is missing from content/audio");
      return;
    }
    s.loop = true;
    s.pitch = 0.75f + 0.05f * static_cast<float>(i);
    s.volume = 0.5f;
    sources.push_back(s);
  }
  AudioMixer mixer(kOutputRate);
  const int perFrame = kOutputRate / 60 + 1;
  std::vector<int16_t> out(static_cast<size_t>(perFrame));
  int frame = 0;
  for (auto _ : state) {
    // A fade on every source, as area music fades do.
    for (auto& s : sources) s.volume = 0.5f + 0.4f * std::sin(0.1f * static_cast<float>(frame));
    mixer.update(sources, {});
    mixer.mix(out.data(), perFrame);
    benchmark::DoNotOptimize(out.data());
    ++frame;
  }
}
BENCHMARK(mixFrame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
