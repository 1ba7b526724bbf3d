// Kills a writing process at random points and checks that every flushed
// frame of sets survives and the folder opens cleanly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <filesystem>
#include <random>

#include "engine/store/FileStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace storetest {
fs::path freshFolder();
}

namespace {

constexpr size_t kJournalLimit = 2048;  // small, so compactions are frequent
constexpr int kKeys = 100;
constexpr int kMaxFrames = 100000;

// Frame f sets a run of "k<i>" keys to f*1000+i, plus its own key and a few
// shared entries of each type.
int firstKey(int f) { return (f * 7) % kKeys; }
int keyCount(int f) { return 1 + f % 37; }
float floatOf(int f) { return static_cast<float>(f) / 3.0f; }

void writeFrame(PlainStore& s, int f) {
  for (int n = 0; n < keyCount(f); ++n) {
    int i = (firstKey(f) + n) % kKeys;
    s.setInt("k" + std::to_string(i), f * 1000 + i);
  }
  s.setInt("f" + std::to_string(f), f);
  s.setFloat("x", floatOf(f));
  s.setString("s", "frame " + std::to_string(f));
  s.setInt("next", f + 1);
}

// Continues from the frame after the last persisted one, reporting each frame
// on the pipe once its flush has returned.
[[noreturn]] void runWriter(const fs::path& dir, int reportFd) {
  try {
    Log log;
    FileStore s(dir, log, kJournalLimit);
    for (int f = s.getInt("next"); f < kMaxFrames; ++f) {
      writeFrame(s, f);
      s.flush();
      if (::write(reportFd, &f, sizeof f) != sizeof f) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

// Checks the store holds exactly frames 0..last persisted; returns that frame.
int checkPersisted(const fs::path& dir, int lastReported) {
  Log log;
  FileStore s(dir, log, kJournalLimit);
  EXPECT_EQ(log.count(LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().back().text);
  int persisted = s.getInt("next") - 1;
  // The frame being written when the kill came may or may not have landed.
  EXPECT_TRUE(persisted == lastReported || persisted == lastReported + 1)
      << "persisted " << persisted << ", reported " << lastReported;
  for (int f = 0; f <= persisted; ++f) EXPECT_EQ(s.getInt("f" + std::to_string(f)), f) << f;
  EXPECT_FALSE(s.hasKey("f" + std::to_string(persisted + 1)));
  if (persisted < 0) return persisted;
  for (int i = 0; i < kKeys; ++i) {
    int expected = 0;
    for (int f = persisted; f >= 0 && !expected; --f)
      if ((i - firstKey(f) + kKeys) % kKeys < keyCount(f)) expected = f * 1000 + i;
    EXPECT_EQ(s.getInt("k" + std::to_string(i)), expected) << "k" << i;
  }
  EXPECT_EQ(std::bit_cast<uint32_t>(s.getFloat("x")), std::bit_cast<uint32_t>(floatOf(persisted)));
  EXPECT_EQ(s.getString("s"), "frame " + std::to_string(persisted));
  return persisted;
}

TEST(FileStoreCrash, EveryFlushedFrameSurvivesAKill) {
  for (int run = 0; run < 6; ++run) {
    std::mt19937 rng(20240 + run);
    fs::path dir = storetest::freshFolder();
    int persisted = -1;
    // Each life reopens what the last one left and carries on.
    for (int life = 0; life < 4; ++life) {
      SCOPED_TRACE("run " + std::to_string(run) + " life " + std::to_string(life));
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(fds[0]);
        runWriter(dir, fds[1]);
      }
      ::close(fds[1]);
      int lastReported = persisted;
      auto readReport = [&] {
        int f;
        ssize_t n;
        while ((n = ::read(fds[0], &f, sizeof f)) < 0 && errno == EINTR) {
        }
        if (n != sizeof f) return false;
        lastReported = f;
        return true;
      };
      // Kill after a random number of reported frames, sometimes a moment later.
      int frames = std::uniform_int_distribution<int>(1, 60)(rng);
      for (int n = 0; n < frames && readReport(); ++n) {
      }
      if (rng() % 2) ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
      ::kill(pid, SIGKILL);
      while (readReport()) {
      }
      ::close(fds[0]);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
          << "writer failed with status " << status;
      persisted = checkPersisted(dir, lastReported);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
