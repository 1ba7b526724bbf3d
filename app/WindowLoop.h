#pragma once
// The runner's window mode: frames paced by real time at the target frame
// rate (each frame as long as the real time it took, at least 0.01 s and at
// most 0.25 s, so a slow frame runs more physics steps), or, for a
// screenshot, frames of exactly 1 / target frame rate until the frame asked
// for, which is then written as PNG.
#include <cstdint>
#include <string>

namespace engine {
class World;
class InputScript;
}  // namespace engine

struct WindowRun {
  int64_t maxFrames = -1;  // stop after this many frames (-1: no bound)
  int64_t maxTicks = -1;   // stop after this much simulated real time
  std::string screenshot;  // write the last frame here and stop
  const volatile int* interrupted = nullptr;
};

// Returns an exit code; prints why it cannot open a window.
int runInWindow(engine::World& world, engine::InputScript& input, const WindowRun& run);
