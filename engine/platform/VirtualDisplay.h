#pragma once
// A private X server (Xvfb) for drawing without a desktop: tests, benchmarks
// and screenshots on a machine with no display. Started on a free display
// number, which DISPLAY then names for this process; stopped on destruction.
#include <string>
#include <sys/types.h>

namespace engine::platform {

class VirtualDisplay {
 public:
  // Throws std::runtime_error when Xvfb cannot be started.
  explicit VirtualDisplay(int width = 1920, int height = 1080);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N"
  const std::string& name() const { return name_; }

  // True when an Xvfb program is on the PATH.
  static bool available();
  // True when DISPLAY or WAYLAND_DISPLAY names a display.
  static bool displayPresent();

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace engine::platform
