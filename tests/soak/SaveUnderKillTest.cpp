// The saved game under crashes, at the level of the game. Two runs are
// killed with SIGKILL at random frames, at a random moment within the frame:
//
// - the chapters' long story run (tests/story StoryRun: a new game to the
//   fourth chapter, about 200000 frames), started afresh each time;
// - the scripted stretch of a new game (content/scripts/play.json from the
//   boot scene: consent, the prologue, the starter, the first chapter's grass
//   battles, a trainer, the health centre), starting again whenever it quits,
//   each child going on from the folder the last one was killed over.
//
// After each kill the folder must open cleanly, every enciphered entry must
// decipher, and the game state (party, levels, experience, badges, chapter,
// every entry) must equal that of the last flushed frame, or of the frame
// whose flush the kill interrupted: never a mixture, never an older one.
// The children's store is the file store under a thin layer that reports the
// state each flush is about to make lasting, before it writes it
// (tests/support/SavedGame.h).
//
//   QUORVET_KILL_SEED    the seed, to replay a failure
//   QUORVET_STORY_KILLS  kills of the long run (default 4; 1 in a sanitizer build)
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

#include "engine/store/FileStore.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "quorvet_paths.h"
#include "tests/support/SavedGame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 8;
constexpr int kMinFrames = 30, kMaxFrames = 24000;  // the whole stretch is about 23000

// The child: plays the stretch, starting the game again each time it quits,
// until it is killed.
[[noreturn]] void play(const fs::path& data, uint64_t seed, int fd) {
  try {
    for (int start = 0;; ++start) {
      auto store = std::make_unique<testsupport::ReportingStore>(data, fd);
      testsupport::ReportingStore* reporting = store.get();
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

// One child's run: every state it reported, and whether the kill came
// before it ended by itself.
struct ChildRun {
  pid_t pid = 0;
  std::vector<std::string> reports;
  bool killed = false;
  int status = 0;
};

// Starts `body` in a child with the write end of a pipe, reads its reports
// and kills it once more than `killAfter` have come, after `pauseMicros`;
// then takes whatever it wrote before it died.
template <class Body>
ChildRun runAndKill(Body body, int64_t killAfter, int pauseMicros) {
  ChildRun run;
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);
  run.pid = ::fork();
  if (run.pid < 0) throw std::runtime_error("fork failed");
  if (run.pid == 0) {
    ::close(fds[0]);
    body(fds[1]);
    _exit(127);
  }
  ::close(fds[1]);
  std::string buffer, line;
  while (static_cast<int64_t>(run.reports.size()) <= killAfter && readLine(fds[0], buffer, line))
    run.reports.push_back(line);
  run.killed = static_cast<int64_t>(run.reports.size()) > killAfter;
  if (run.killed) {
    ::usleep(static_cast<useconds_t>(pauseMicros));
    ::kill(run.pid, SIGKILL);
  }
  ::waitpid(run.pid, &run.status, 0);
  while (readLine(fds[0], buffer, line)) run.reports.push_back(line);
  ::close(fds[0]);
  return run;
}

// The restart after a kill: the folder opens cleanly and holds the state of
// the last reported flush, or of the one before it when the kill came before
// the last one was written. Returns the state found.
std::string expectLastFlush(const fs::path& folder, const ChildRun& run, int64_t killAfter, const std::string& replay) {
  EXPECT_EQ(testsupport::savedStateProblems(folder), "") << "after a kill at flush " << killAfter << "\n" << replay;
  Log log;
  FileStore store(folder, log);
  const std::string restored = testsupport::gameDigest(store);
  const std::string& last = run.reports.back();
  const std::string& before = run.reports[run.reports.size() - 2];
  EXPECT_TRUE(restored == last || restored == before)
      << "killed after " << killAfter << " flushes, the folder holds\n  " << restored
      << "\nbut the last two flushes held\n  " << before << "\n  " << last << "\n" << replay;
  return restored;
}

std::string replayLine(uint64_t seed, const char* test) {
  return "replay: QUORVET_KILL_SEED=" + std::to_string(seed) + " test_soak --gtest_filter=SaveUnderKill." + test;
}

TEST(SaveUnderKill, TheNewGameStretchGoesOnFromTheLastFlushAfterEachKill) {
  const uint64_t seed = killSeed();
  const std::string replay = replayLine(seed, "TheNewGame*");
  std::printf("kill test: seed %llu (%s)\n", static_cast<unsigned long long>(seed), replay.c_str());
  std::fflush(stdout);
  std::mt19937_64 rng(seed);
  const fs::path data = freshFolder();
  std::string restored;  // the state the last restart found
  std::set<std::string> seen;
  int64_t framesPlayed = 0;

  for (int n = 0; n < kKills; ++n) {
    SCOPED_TRACE("run " + std::to_string(n));
    const int64_t killAfter = std::uniform_int_distribution<int64_t>(kMinFrames, kMaxFrames)(rng);
    const int pauseMicros = std::uniform_int_distribution<int>(0, 2000)(rng);
    const ChildRun run = runAndKill([&](int fd) { play(data, seed + n, fd); }, killAfter, pauseMicros);
    ASSERT_TRUE(run.killed) << "the child stopped by itself after " << run.reports.size() << " frames (status "
                            << run.status << ")\n" << replay;
    framesPlayed += static_cast<int64_t>(run.reports.size()) - 1;
    if (n > 0) {
      EXPECT_EQ(run.reports.front(), restored) << "a restart did not start from the state read\n" << replay;
    }
    seen.insert(run.reports.begin(), run.reports.end());
    restored = expectLastFlush(data, run, killAfter, replay);
  }
  // The stretch was played: battles changed the party's experience or levels.
  EXPECT_GE(seen.size(), 3u) << "the game state hardly changed over " << framesPlayed << " frames";
  std::printf("kill test: %d kills over %lld frames, %zu distinct saved states; last %s\n", kKills,
              static_cast<long long>(framesPlayed), seen.size(), restored.c_str());
  std::error_code ec;
  fs::remove_all(data, ec);
}

// Under the sanitizers the run is some 25 times slower: one kill, in its
// first chapters.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultStoryKills = 1;
constexpr int64_t kStoryFlushes = 60000;
#else
constexpr int kDefaultStoryKills = 4;
constexpr int64_t kStoryFlushes = 200000;  // the whole run
#endif

int storyKills() {
  const char* s = std::getenv("QUORVET_STORY_KILLS");
  return s && *s ? std::atoi(s) : kDefaultStoryKills;
}

TEST(SaveUnderKill, TheLongStoryRunRestartsFromTheLastFlushWhereverItIsKilled) {
  const fs::path program = fs::path(QUORVET_TEST_BINARY_DIR) / "test_story";
  ASSERT_TRUE(fs::exists(program)) << program;
  const uint64_t seed = killSeed();
  const std::string replay = replayLine(seed, "TheLongStoryRun*");
  std::printf("long-run kill test: seed %llu (%s)\n", static_cast<unsigned long long>(seed), replay.c_str());
  std::fflush(stdout);
  std::mt19937_64 rng(seed);
  // The run's length in flushes; lowered when a run ends before its kill.
  int64_t bound = kStoryFlushes;
  int kills = 0;
  for (int attempt = 0; kills < storyKills() && attempt < 3 * storyKills(); ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    const int64_t killAfter = std::uniform_int_distribution<int64_t>(kMinFrames, bound)(rng);
    const int pauseMicros = std::uniform_int_distribution<int>(0, 2000)(rng);
    const ChildRun run = runAndKill(
        [&](int fd) {
          ::setenv("QUORVET_STORE_REPORT_FD", std::to_string(fd).c_str(), 1);
          if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
          ::execl(program.c_str(), program.c_str(), "--gtest_filter=StoryRun.NewGameToTheFourthChapter",
                  static_cast<char*>(nullptr));
        },
        killAfter, pauseMicros);
    if (!run.killed) {
      // The run ended first (it cleans its folder up); aim lower next time.
      ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
          << "the story run failed by itself after " << run.reports.size() << " flushes\n" << replay;
      ASSERT_GT(run.reports.size(), static_cast<size_t>(kMinFrames) * 2) << replay;
      bound = static_cast<int64_t>(run.reports.size()) * 9 / 10;
      continue;
    }
    ++kills;
    // Named after the run's process (StoryRun's fixture).
    const fs::path folder = fs::temp_directory_path() / ("quorvet-story-" + std::to_string(run.pid));
    const std::string restored = expectLastFlush(folder, run, killAfter, replay);
    std::printf("long-run kill test: killed after %lld flushes: %s\n", static_cast<long long>(killAfter),
                restored.c_str());
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  EXPECT_EQ(kills, storyKills()) << "the run kept ending before its kill\n" << replay;
}

}  // namespace
