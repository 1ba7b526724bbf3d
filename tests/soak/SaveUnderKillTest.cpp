// The saved game under crashes: a child process plays the scripted stretch
// of a new game (content/scripts/play.json from the boot scene: consent, the
// prologue, the starter, the first chapter's grass battles, a trainer, the
// health centre), starting again whenever it quits, over a data folder, and
// is killed with SIGKILL at a random frame, at a random moment within it. Each restart must find a
// folder that opens cleanly and a game state (party, levels, experience,
// badges, chapter, every entry) equal to that of the last flushed frame (or
// of the frame whose flush the kill interrupted), never a mixture and never
// an older one; the next child goes on from it.
//
// The child's store is the file store under a thin layer that reports the
// state each flush is about to make lasting, before the flush writes it.
//
//   QUORVET_KILL_SEED  the seed, to replay a failure
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/FileStore.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "tests/soak/SavedGame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 8;
constexpr int kMinFrames = 30, kMaxFrames = 24000;  // the whole stretch is about 23000

// The file store under a layer that writes the game digest of what each
// flush will make lasting to `fd`, one line a flush, before flushing.
class ReportingStore final : public PlainStore {
 public:
  ReportingStore(const fs::path& folder, Log& log, int fd) : inner_(folder, log), fd_(fd) {
    // Types are not visible through the store's reads; a zero of any type
    // reads the same whatever its type, so it is taken as an int.
    for (const std::string& k : inner_.keys()) {
      if (std::string s = inner_.getString(k); !s.empty()) put(k, s);
      else if (float f = inner_.getFloat(k); std::bit_cast<uint32_t>(f) != 0) put(k, f);
      else put(k, inner_.getInt(k));
    }
  }
  void report() {
    if (digest_.empty() || !dirty_.empty()) digest_ = soaktest::gameDigest();
    const std::string line = digest_ + "\n";
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }
  bool flush() override {
    report();
    for (const std::string& k : dirty_) {
      const Value& v = *find(k);
      if (auto* i = std::get_if<int32_t>(&v)) inner_.setInt(k, *i);
      else if (auto* f = std::get_if<float>(&v)) inner_.setFloat(k, *f);
      else inner_.setString(k, std::get<std::string>(v));
    }
    dirty_.clear();
    return inner_.flush();
  }
  std::vector<std::string> unsaved() const override { return inner_.unsaved(); }
  std::string writeFailure() const override { return inner_.writeFailure(); }

 protected:
  void changed(const std::string& key) override { dirty_.insert(key); }

 private:
  FileStore inner_;
  int fd_;
  std::string digest_;
  std::unordered_set<std::string> dirty_;
};

// The child: plays the stretch, starting the game again each time it quits,
// until it is killed.
[[noreturn]] void play(const fs::path& data, uint64_t seed, int fd) {
  try {
    for (int start = 0;; ++start) {
      Log storeLog;
      auto store = std::make_unique<ReportingStore>(data, storeLog, fd);
      ReportingStore* reporting = store.get();
      WorldOptions o;
      o.store = std::move(store);
      o.random = std::make_unique<GeneratorRandom>(seed + start);
      World world(std::move(o));
      if (start == 0) reporting->report();  // the state it starts from
      InputScript script = InputScript::load(world.contentDir() + "/scripts/play.json");
      world.loadScene(world.settings().text("bootScene"));
      while (!world.app().quitRequested()) {
        script.applyBefore(world);
        world.frame();
      }
    }
  } catch (...) {
    _exit(2);
  }
}

uint64_t killSeed() {
  if (const char* s = std::getenv("QUORVET_KILL_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
  return std::random_device{}();
}

fs::path freshFolder() {
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::path(testing::TempDir());
  std::string pattern = (base / "quorvet-kill-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Reads whole lines from the child; false at the end of the pipe.
bool readLine(int fd, std::string& buffer, std::string& line) {
  for (;;) {
    if (auto nl = buffer.find('\n'); nl != std::string::npos) {
      line = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      return true;
    }
    char chunk[4096];
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

TEST(SaveUnderKill, EveryRestartContinuesFromAFlushedFrame) {
  const uint64_t seed = killSeed();
  const std::string replay = "replay: QUORVET_KILL_SEED=" + std::to_string(seed) +
                             " test_soak --gtest_filter=SaveUnderKill.*";
  std::printf("kill test: seed %llu (%s)\n", static_cast<unsigned long long>(seed), replay.c_str());
  std::fflush(stdout);
  std::mt19937_64 rng(seed);
  const fs::path data = freshFolder();
  std::string restored;  // the state the last restart found
  std::set<std::string> seen;
  int64_t framesPlayed = 0;

  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      play(data, seed + run, fds[1]);
    }
    ::close(fds[1]);

    const int killAfter = std::uniform_int_distribution<int>(kMinFrames, kMaxFrames)(rng);
    const int pauseMicros = std::uniform_int_distribution<int>(0, 2000)(rng);
    std::vector<std::string> reports;
    std::string buffer, line;
    while (static_cast<int>(reports.size()) <= killAfter && readLine(fds[0], buffer, line)) reports.push_back(line);
    const bool ranToTheKill = static_cast<int>(reports.size()) > killAfter;
    if (ranToTheKill) {
      ::usleep(static_cast<useconds_t>(pauseMicros));
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    while (readLine(fds[0], buffer, line)) reports.push_back(line);
    ::close(fds[0]);
    ASSERT_TRUE(ranToTheKill) << "the child stopped by itself after " << reports.size() << " frames (status "
                              << status << ")\n" << replay;
    framesPlayed += static_cast<int64_t>(reports.size()) - 1;
    if (run > 0) EXPECT_EQ(reports.front(), restored) << "a restart did not start from the state read\n" << replay;
    seen.insert(reports.begin(), reports.end());

    // The restart: the folder opens cleanly and holds the state of the last
    // reported flush, or of the one before it when the kill came before the
    // last one was written.
    ASSERT_EQ(soaktest::savedStateProblems(data), "") << "after a kill at frame " << killAfter << "\n" << replay;
    WorldOptions o;
    o.settings.set("dataFolder", data.string());
    World world(std::move(o));
    restored = soaktest::gameDigest();
    const std::string& last = reports.back();
    const std::string& before = reports[reports.size() - 2];
    EXPECT_TRUE(restored == last || restored == before)
        << "killed after " << killAfter << " frames, the folder holds\n  " << restored
        << "\nbut the last two flushes held\n  " << before << "\n  " << last << "\n" << replay;
  }
  // The stretch was played: battles changed the party's experience or levels.
  EXPECT_GE(seen.size(), 3u) << "the game state hardly changed over " << framesPlayed << " frames";
  std::printf("kill test: %d kills over %lld frames, %zu distinct saved states; last %s\n", kKills,
              static_cast<long long>(framesPlayed), seen.size(), restored.c_str());
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace
