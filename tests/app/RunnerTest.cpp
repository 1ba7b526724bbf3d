// Runs the runner program as a user would and reads its exit status and what
// it printed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/EntryCipher.h"
#include "engine/store/FileStore.h"
#include "quorvet_paths.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;  // exit status, or -1 when killed
  std::string output;
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs quorvet with the arguments; fileLimit caps the size of any file it
// writes, as a full disk would. What it prints comes through a pipe, which
// the cap does not touch.
Outcome runQuorvet(const std::vector<std::string>& args, rlim_t fileLimit = RLIM_INFINITY) {
  std::vector<std::string> all{std::string(QUORVET_TEST_BINARY_DIR) + "/quorvet"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Outcome out;
  int fds[2];
  if (::pipe(fds) != 0) return out;
  pid_t pid = fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    alarm(120);  // a run that never ends is killed rather than hanging the suite
    if (fileLimit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);  // writes past the cap fail instead of killing
      rlimit r{fileLimit, fileLimit};
      ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    out.output.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int st = 0;
  if (pid < 0 || ::waitpid(pid, &st, 0) != pid) return out;
  out.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

class Runner : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "runner-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    data = dir / "data";
    settingsWith("");
  }
  void TearDown() override { fs::remove_all(dir); }

  // The settings file: the data folder, plus the given "key": value pairs.
  void settingsWith(const std::string& more) {
    std::ofstream(dir / "settings.json") << "{\"dataFolder\": \"" << data.string() << "\""
                                         << (more.empty() ? "" : ", ") << more << "}";
  }
  Outcome run(std::vector<std::string> args, rlim_t fileLimit = RLIM_INFINITY) {
    args.push_back("--headless");
    args.push_back("--settings");
    args.push_back((dir / "settings.json").string());
    return runQuorvet(args, fileLimit);
  }
  bool says(const Outcome& o, const std::string& text) { return o.output.find(text) != std::string::npos; }

  fs::path dir, data;
};

TEST_F(Runner, BoundsThatAreNotFiniteWholeOrInRangeAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } refused[] = {
      {{"--seconds", "inf"}, "--seconds"},   {{"--seconds", "1e30"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},   {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "2000000"}, "--seconds"}, {{"--seconds", "0x10"}, "--seconds"},
      {{"--frames", "1e30"}, "--frames"},    {{"--frames", "2.7"}, "--frames"},
      {{"--frames", "100000001"}, "--frames"}, {{"--frames", ""}, "--frames"},
  };
  // A scene is named, never reached by a path.
  for (std::string scene : {"../scenes/Demo", "sub/Demo", "..", ""}) {
    std::ofstream(dir / "Demo.json") << "{}";
    Outcome o = run({"--scene", scene, "--frames", "1"});
    EXPECT_EQ(o.status, 2) << scene << ": " << o.output;
    EXPECT_TRUE(says(o, "quorvet: --scene needs a scene's name (no \"/\" or \"..\"), not \"" + scene + "\"")) << o.output;
  }
  for (const auto& c : refused) {
    std::vector<std::string> args{"--scene", "Demo"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome o = run(args);
    EXPECT_EQ(o.status, 2) << c.args[1] << ": " << o.output;
    EXPECT_TRUE(says(o, std::string("quorvet: ") + c.mentions + " needs")) << c.args[1] << ": " << o.output;
    EXPECT_TRUE(says(o, "\"" + c.args[1] + "\"")) << o.output;
  }
  Outcome frames = run({"--scene", "Demo", "--frames", "3"});
  EXPECT_EQ(frames.status, 0) << frames.output;
  EXPECT_TRUE(says(frames, "bound reached after 3 frames")) << frames.output;
  Outcome seconds = run({"--scene", "Demo", "--seconds", "0.05"});
  EXPECT_EQ(seconds.status, 0) << seconds.output;
  EXPECT_TRUE(says(seconds, "bound reached after 3 frames")) << seconds.output;
}

TEST_F(Runner, UnusableStartIsExitTwoNamingTheFileOrSetting) {
  Outcome missing = run({"--scene", "NoSuchScene", "--frames", "1"});
  EXPECT_EQ(missing.status, 2) << missing.output;
  EXPECT_TRUE(says(missing, "NoSuchScene.json")) << missing.output;

  settingsWith("\"storeSalt\": \"short\"");
  Outcome salt = run({"--scene", "Demo", "--frames", "1"});
  EXPECT_EQ(salt.status, 2) << salt.output;
  EXPECT_TRUE(says(salt, "settings.json: setting \"storeSalt\" must be at least 8 bytes")) << salt.output;
}

TEST_F(Runner, ARecoveredSaveIsSaidWithWhereTheDamagedFilesWent) {
  {
    engine::Log log;
    engine::FileStore s(data, log, 100);
    s.setString("Scene", std::string(200, 's'));  // past the journal bound: a snapshot
    s.flush();
    s.setInt("Slot1", 4);
    s.flush();
    s.setInt("Slot2", 5);
    s.flush();
  }
  auto snapshot = data / engine::FileStore::kSnapshotName;
  std::string bytes = readFile(snapshot);
  bytes[bytes.size() / 2] ^= 0x10;
  std::ofstream(snapshot, std::ios::binary | std::ios::trunc) << bytes;
  auto journal = data / engine::FileStore::kJournalName;
  std::string j = readFile(journal);
  j[30] ^= 0x10;  // inside the first record, so the second one is lost too
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << j;

  Outcome o = run({"--scene", "Demo", "--frames", "1"});
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_TRUE(says(o, "error: saved game: the store snapshot " + snapshot.string())) << o.output;
  EXPECT_TRUE(says(o, "moved aside, unchanged, to " + snapshot.string() + ".corrupt-1")) << o.output;
  EXPECT_TRUE(says(o, "kept as " + journal.string() + ".corrupt-1")) << o.output;
  EXPECT_EQ(readFile(snapshot.string() + ".corrupt-1"), bytes);
  EXPECT_EQ(readFile(journal.string() + ".corrupt-1"), j);
}

TEST_F(Runner, ChangesThatCannotBeSavedAreNamedAndTheExitIsNotZero) {
  // The menu stores what it shows in its first frames; the journal may not
  // grow past its header.
  Outcome full = run({"--scene", "Menu", "--frames", "30"}, 30);
  EXPECT_EQ(full.status, 1) << full.output;
  EXPECT_TRUE(says(full, "store write failed")) << full.output;
  EXPECT_TRUE(says(full, "quorvet: not saved: ")) << full.output;

  Outcome room = run({"--scene", "Menu", "--frames", "30"});
  EXPECT_EQ(room.status, 0) << room.output;
  EXPECT_FALSE(says(room, "not saved")) << room.output;
}

// A save made with one password and salt, opened with another, would read as a
// new game and be overwritten in part: the runner stops before any write.
TEST_F(Runner, ASaveOfAnotherPasswordOrSaltStopsBeforeAnyWrite) {
  const std::string salt = "MySaltSalt99", password = "first-password";
  {
    engine::Log log;
    engine::FileStore s(data, log);
    s.setString(engine::EncryptEntry("Slot1", password, salt), engine::EncryptEntry("Dreltal", password, salt));
    s.setInt("Played", 1);
  }
  auto files = [&] {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(data)) all.push_back(e.path().filename().string() + "=" + readFile(e.path()));
    std::sort(all.begin(), all.end());
    return all;
  };
  const auto before = files();
  struct Case {
    const char* settings;
    int status;
  } cases[] = {
      {R"("storePassword": "other-password", "storeSalt": "MySaltSalt99")", 2},
      {R"("storePassword": "first-password", "storeSalt": "OtherSalt12")", 2},
      {R"("storePassword": "first-password", "storeSalt": "MySaltSalt98")", 2},
      {R"("storePassword": "first-password", "storeSalt": "MySaltSalt99")", 0},
  };
  for (const Case& c : cases) {
    settingsWith(c.settings);
    Outcome o = run({"--scene", "Menu", "--frames", "5"});
    EXPECT_EQ(o.status, c.status) << c.settings << "\n" << o.output;
    if (c.status != 2) continue;
    EXPECT_TRUE(says(o, "the store password or salt does not match the saved game in " + data.string())) << o.output;
    EXPECT_FALSE(says(o, "first-password")) << o.output;
    EXPECT_EQ(files(), before) << c.settings;
  }
  // A store with no encrypted entries starts under any password.
  fs::remove_all(data);
  {
    engine::Log log;
    engine::FileStore s(data, log);
    s.setInt("Played", 1);
  }
  settingsWith(R"("storePassword": "other-password")");
  Outcome plain = run({"--scene", "Menu", "--frames", "5"});
  EXPECT_EQ(plain.status, 0) << plain.output;
}

// What could not be saved is named by its plain key, never by the stored
// form of an encrypted one (which holds the salt in Base64).
TEST_F(Runner, UnsavedEncryptedEntriesAreNamedByTheirPlainKeys) {
  settingsWith(R"("storeSalt": "MySaltSalt99")");
  std::ofstream(dir / "input.json") << R"([{"frame": 2800, "tap": [960, 540]}])";  // picks a starter
  Outcome o = run({"--scene", "Tutorial", "--quiet", "--input", (dir / "input.json").string(), "--frames", "2900"}, 30);
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(says(o, "\"Slot1\" (encrypted)")) << o.output;
  EXPECT_FALSE(says(o, "TXlTYWx0U2FsdDk5")) << o.output;  // "MySaltSalt99" in Base64
}

// Files that are no regular files never hold the runner up: a settings file
// or input script is refused (exit 2) naming it; a FIFO as the remote
// configuration's file or as the store's snapshot is set aside and the game
// starts.
TEST_F(Runner, FifosAndDevicesAreRefusedOrSetAsideWithoutWaiting) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Outcome zero = runQuorvet({"--headless", "--settings", "/dev/zero", "--frames", "1"});
  EXPECT_EQ(zero.status, 2) << zero.output;
  EXPECT_TRUE(says(zero, "/dev/zero: not a regular file (a character device)")) << zero.output;
  Outcome input = run({"--scene", "Demo", "--input", fifo.string(), "--frames", "1"});
  EXPECT_EQ(input.status, 2) << input.output;
  EXPECT_TRUE(says(input, fifo.string() + ": not a regular file (a FIFO)")) << input.output;

  fs::create_directories(data);
  ASSERT_EQ(::mkfifo((data / engine::FileStore::kSnapshotName).c_str(), 0600), 0);
  settingsWith("\"remoteConfig\": \"" + fifo.string() + "\"");
  Outcome boot = run({"--scene", "Boot", "--frames", "120"});
  EXPECT_EQ(boot.status, 0) << boot.output;
  EXPECT_TRUE(says(boot, "store.snapshot cannot be read (not a regular file (a FIFO))")) << boot.output;
  EXPECT_TRUE(says(boot, fifo.string() + ": not a regular file (a FIFO)")) << boot.output;
}

// A termination request stops the run at once, the store flushed, with the
// usual closing line and exit 0.
TEST_F(Runner, ATerminationRequestStopsTheRunSavingWhatWasSet) {
  const std::string bin = std::string(QUORVET_TEST_BINARY_DIR) + "/quorvet";
  const std::string settings = (dir / "settings.json").string();
  const std::string log = (dir / "out.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    alarm(120);
    ::execl(bin.c_str(), bin.c_str(), "--headless", "--settings", settings.c_str(), "--scene", "Menu", "--seconds",
            "1000000", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ::kill(pid, SIGTERM);
  const auto asked = std::chrono::steady_clock::now();
  int st = 0;
  ASSERT_EQ(::waitpid(pid, &st, 0), pid);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 0) << readFile(log);
  EXPECT_NE(readFile(log).find("quorvet: interrupted after "), std::string::npos) << readFile(log);
  engine::Log l;
  engine::FileStore saved(data, l);
  EXPECT_TRUE(saved.hasKey("Language")) << "what the menu set was not saved";  // the menu sets it when it opens
}

}  // namespace
