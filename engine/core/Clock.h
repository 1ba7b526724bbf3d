#pragma once
// The simulated clock: int64 ticks of 1/42000 s, exact for frames of 1/30,
// 1/35, 1/50, 1/60 and 1/120 s and for any whole number of milliseconds.
#include <cmath>
#include <cstdint>

namespace engine {

constexpr int64_t kTicksPerSecond = 42000;
constexpr int64_t kPhysicsStepTicks = 840;  // 0.02 s
constexpr float kPhysicsStep = 0.02f;

inline int64_t secondsToTicks(double s) { return static_cast<int64_t>(std::llround(s * kTicksPerSecond)); }
inline double ticksToSeconds(int64_t t) { return static_cast<double>(t) / kTicksPerSecond; }

struct Clock {
  int64_t frame = 0;            // frames begun so far; 0 during the boot scene's load
  int64_t time = 0;             // scaled time at the start of the current frame, in ticks
  int64_t realTime = 0;         // unscaled time, in ticks
  int64_t frameTicks = 0;       // scaled duration of the current frame
  int64_t realFrameTicks = 0;   // real duration of the current frame
  int64_t physicsAccumulator = 0;
  float timeScale = 1.0f;       // written any time, read at the start of each frame
  bool inPhysicsStep = false;
};

}  // namespace engine
