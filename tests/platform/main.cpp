// The platform tests: every folder's component classes and the runner's demo
// ticker (the layout table and the pictures load game scenes), then the tests.
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include "app/DemoTicker.h"
#include "engine/core/Registry.h"
#include "app/AllTypes.h"

// What the window system's own libraries keep for the life of the process
// (they stay loaded, see WindowFixture.h, so that their frames can be named):
// Mesa's software GL driver with its LLVM, and the D-Bus connection SDL's
// video start opens. Read by LeakSanitizer in the sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libLLVM\n"
         "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
  // Mesa draws in software, whatever the machine has.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  // One drawing thread: the driver's workers, still winding down at exit,
  // can crash the sanitizer build's leak check as it stops every thread.
  setenv("LP_NUM_THREADS", "0", 0);
  game::registerAllTypes();
  engine::Registry::instance().add<DemoTicker>();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // The leak check, while every test's window is closed and before the exit
  // handlers wind the display libraries' threads down: stopping threads that
  // are exiting can crash the check's tracer. Later checks are no-ops.
  __lsan_do_leak_check();
#endif
  return result;
}
