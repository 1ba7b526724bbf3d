#pragma once
// Tests that draw: each test program starts its own Xvfb (skipped, with a
// message, only when Xvfb is not installed), and a world in a hidden or
// shown window at the settings' screen size.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Png.h"
#include "engine/platform/VirtualDisplay.h"
#include "tests/support/TestWorld.h"

namespace windowtest {

// The GL driver and the libraries SDL's video start opens stay loaded to the
// end of the suite, however often its windows open and close.
inline void pinWindowSystemLibraries() {
  for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                          "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", "libdbus-1.so.3"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
}

inline engine::platform::VirtualDisplay* display() {
  static std::unique_ptr<engine::platform::VirtualDisplay> d = [] {
    pinWindowSystemLibraries();
    std::unique_ptr<engine::platform::VirtualDisplay> v;
    if (engine::platform::VirtualDisplay::available()) v = std::make_unique<engine::platform::VirtualDisplay>(1920, 1080);
    return v;
  }();
  return d.get();
}

#define REQUIRE_DISPLAY()                                                           \
  do {                                                                              \
    if (!::windowtest::display()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)"; \
  } while (0)

// A world with a memory store and a screen of `width` x `height`.
inline engine::WorldOptions options(int width, int height) {
  engine::WorldOptions o = testsupport::memoryStore();
  o.settings.set("screenWidth", width);
  o.settings.set("screenHeight", height);
  return o;
}

struct Rgb {
  int r, g, b;
};
inline Rgb pixel(const engine::platform::Picture& p, int x, int yFromBottom) {
  const uint8_t* px = p.at(x, p.height - 1 - yFromBottom);
  return {px[0], px[1], px[2]};
}
inline bool near(Rgb a, Rgb b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline Rgb rgb(const engine::Color& c) {
  auto f = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {f(c.r), f(c.g), f(c.b)};
}
inline std::string str(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Where pictures of failing tests are kept.
inline std::string keep(const engine::platform::Picture& p, const std::string& name) {
  std::string path = ::testing::TempDir() + name + ".png";
  engine::platform::writePng(path, p);
  return path;
}

}  // namespace windowtest
