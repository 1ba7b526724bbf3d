/*
 * Runs the world in a window until the game quits, an interrupt comes or a bound is reached. A
 * screenshot run steps frames of fixed length without pacing, then draws once and writes the
 * picture; a played run gives each frame the real time since the previous one began and sleeps to
 * hold the target rate. Both apply the input script before each frame.
 */
#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/VirtualDisplay.h"

using engine::platform::GameWindow;
using engine::platform::VirtualDisplay;

int runInWindow(engine::World& world, engine::InputScript& input, const WindowRun& run) {
  const bool shot = !run.screenshot.empty();
  // A screenshot needs no desktop: a private display serves.
  std::unique_ptr<VirtualDisplay> display;
  try {
    if (shot && !VirtualDisplay::displayPresent())
      display = std::make_unique<VirtualDisplay>(world.settings().integer("screenWidth"),
                                                 world.settings().integer("screenHeight"));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvet: cannot take a screenshot without a display: %s\n", e.what());
    return 2;
  }
  // Declared after the display, so it is destroyed first, while a private display still exists.
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>(world, !shot);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvet: cannot open a window: %s (--headless runs without one)\n", e.what());
    return 2;
  }
  using clock = std::chrono::steady_clock;
  // Tested before each frame, so a bound of 0 runs no frame at all.
  auto stop = [&] {
    if (world.app().quitRequested() || (run.interrupted && *run.interrupted)) return true;
    if (run.maxFrames >= 0 && world.frameCount() >= run.maxFrames) return true;
    if (run.maxTicks >= 0 && world.clock().realTime >= run.maxTicks) return true;
    return false;
  };
  auto period = [&] {
    int fps = world.app().targetFrameRate() > 0 ? world.app().targetFrameRate() : 60;
    return engine::kTicksPerSecond / fps;
  };
  if (shot) {
    while (!stop()) {
      window->pumpEvents();
      input.applyBefore(world);
      world.frame(period());
    }
    window->draw();
    try {
      engine::platform::writePng(run.screenshot, window->picture());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quorvet: %s\n", e.what());
      return 2;
    }
    std::fprintf(stderr, "quorvet: frame %lld written to %s\n", static_cast<long long>(world.frameCount()),
                 run.screenshot.c_str());
    return 0;
  }
  window->startAudio();
  auto last = clock::now();
  bool first = true;
  while (!stop()) {
    auto start = clock::now();
    int64_t ticks = period();
    // The first frame has no earlier start to measure from and takes one nominal period. After
    // that a 2 s stall counts as 0.25 s.
    if (!first) {
      double real = std::chrono::duration<double>(start - last).count();
      ticks = engine::secondsToTicks(std::clamp(real, 0.01, 0.25));
    }
    first = false;
    last = start;
    input.applyBefore(world);
    window->frame(ticks);
    // Pace to the target frame rate.
    auto next = start + std::chrono::duration<double>(engine::ticksToSeconds(period()));
    // Counted from the frame's start, so its work is part of the period and a frame that overran
    // does not sleep.
    std::this_thread::sleep_until(next);
  }
  return 0;
}
