/*
 * Runs Xvfb as a child process and points this process's DISPLAY at it for as long as the object
 * lives. The constructor finds the program, forks, and waits on a pipe until the server reports
 * its display number; the destructor ends the child and puts DISPLAY back. The environment belongs
 * to the whole process, so anything that should draw on this server must open its display after
 * construction and be done before destruction.
 */
#include "engine/platform/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::platform {

namespace {

// Tries the PATH entries from left to right and returns the first executable match, or an empty
// string. Empty entries are skipped.
std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string all = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    std::string dir = all.substr(start, end - start);
    if (!dir.empty()) {
      std::string full = dir + "/" + program;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
    start = end + 1;
  }
  return "";
}

}  // namespace

bool VirtualDisplay::available() { return !findOnPath("Xvfb").empty(); }

bool VirtualDisplay::displayPresent() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  std::string xvfb = findOnPath("Xvfb");
  if (xvfb.empty()) throw std::runtime_error("Xvfb is not installed (scripts/setup installs it)");
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    close(fds[0]);
    // Quiet: Xvfb's start-up notes go nowhere.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
          "+extension", "GLX", "+extension", "XTEST", "-noreset", static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stream buffers inherited
    // from the parent.
    _exit(127);
  }
  // While the parent held this end, read would never report end of file for a child that died
  // early.
  close(fds[1]);
  // Xvfb writes the display number it took, then a newline, once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (true) {
    // The 30 seconds apply to each byte, not to the whole number.
    int r = poll(&p, 1, 30000);
    if (r <= 0) break;
    char c;
    ssize_t n = read(fds[0], &c, 1);
    if (n <= 0 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error("Xvfb did not start");
  }
  name_ = ":" + number;
  if (const char* d = std::getenv("DISPLAY")) {
    previous_ = d;
    hadPrevious_ = true;
  }
  setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
  else unsetenv("DISPLAY");
}

}  // namespace engine::platform
