/*
 * Checks how the remote config sources fetch values and report them through a queue driven by
 * frame numbers. fetch() only posts its answer; the values and the subscribers' calls come when
 * the test delivers a later frame. The file and address sources share one fallback order: a good
 * read is fresh and replaces the cache, a failed one is answered from the cache, and without a
 * usable cache the caller's defaults apply. The fixture supplies the queue, the log, a temporary
 * folder and the list of calls heard.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/services/RemoteConfigAddress.h"
#include "engine/services/RemoteConfigBuiltIn.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/RemoteConfigScripted.h"
#include "engine/services/ScriptedHttpProbe.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One subscriber call, with the numbers as the callback receives them: origin 0 is defaults, 1
// cached, 2 fresh; status 0 is a good fetch, 1 a failed one.
struct Heard {
  int origin, status;
  int64_t frame;
  bool operator==(const Heard&) const = default;
};

class RemoteFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvet-remote-XXXXXX").string();
    // mkdtemp() overwrites the X characters in place, so pattern holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void listen(RemoteConfig& config) {
    // Reads the frame when the callback runs, so a record shows the frame of delivery and not that
    // of the fetch.
    config.subscribe([this](int origin, int status) { heard.push_back({origin, status, queue.frame()}); });
  }
  // One fetch, delivered in the next frame.
  void fetchAndDeliver(RemoteConfig& config) {
    // An answer given inside fetch() would lengthen heard before any frame is delivered. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    size_t before = heard.size();
    config.fetch({}, {});
    ASSERT_EQ(heard.size(), before) << "answered inside fetch";
    queue.deliver(queue.frame() + 1);
  }

  fs::path dir;
  EventQueue queue;
  Log log;
  std::vector<Heard> heard;
};

TEST_F(RemoteFixture, BuiltInAnswersFreshInTheNextFrameNeverInsideFetch) {
  RemoteConfigBuiltIn config(queue);
  listen(config);
  queue.deliver(0);
  config.fetch({}, {});
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(config.getInt("Vursion", 0), 0);  // values arrive with the answer
  // -1 stands for no answer yet, since 0 is already the origin for defaults.
  EXPECT_EQ(config.lastOrigin(), -1);
  queue.deliver(0);  // the same frame again delivers nothing
  EXPECT_TRUE(heard.empty());
  queue.deliver(1);
  EXPECT_EQ(heard, (std::vector<Heard>{{2, RemoteConfig::kStatusOk, 1}}));
  EXPECT_EQ(config.getInt("Vursion", 0), 1);
  EXPECT_EQ(config.getInt("Other", 7), 7);
}

TEST_F(RemoteFixture, AFetchFromInsideAnAnswerIsAnsweredInTheFollowingFrame) {
  RemoteConfigBuiltIn config(queue, {{"Vursion", 3}});
  int answers = 0;
  // Only the first answer fetches again; otherwise each answer would start another fetch without
  // end. The nested fetch is posted for frame 2, so deliver(1) still counts two entries.
  config.subscribe([&](int, int) {
    if (++answers == 1) config.fetch({}, {});
  });
  config.fetch({}, {});
  EXPECT_EQ(queue.deliver(1), 2);  // the values, then the handler
  EXPECT_EQ(answers, 1);
  queue.deliver(2);
  EXPECT_EQ(answers, 2);
}

TEST_F(RemoteFixture, FileSourceAnswersFreshCachedOrDefaults) {
  const std::string good = R"({"Vursion": 2, "Other": -5})";
  // In vursion, -1 is the fallback passed to getInt(), so it means that no value was set. The "too
  // large" case uses 2147483648, one more than the largest 32-bit signed integer, and must be
  // refused rather than wrapped.
  struct Case {
    const char* name;
    std::optional<std::string> source;  // nullopt: no file
    std::optional<std::string> cache;
    int origin;
    int vursion;            // getInt("Vursion", -1) after the answer
    const char* warning;    // a warning line containing this, or "" for none
  } cases[] = {
      {"good read", good, std::nullopt, 2, 2, ""},
      {"good read replaces cache", good, R"({"Vursion": 9})", 2, 2, ""},
      {"missing file, cache", std::nullopt, R"({"Vursion": 9})", 1, 9, "source.json"},
      {"not JSON, cache", "{Vursion: 1", R"({"Vursion": 9})", 1, 9, "source.json: not JSON"},
      {"not an object", "[1, 2]", std::nullopt, 0, -1, "source.json: not a JSON object"},
      {"float value", R"({"Vursion": 1.5})", std::nullopt, 0, -1, "\"Vursion\" is not a 32-bit integer"},
      {"text value", R"({"Vursion": "1"})", std::nullopt, 0, -1, "\"Vursion\" is not a 32-bit integer"},
      {"too large", R"({"Vursion": 2147483648})", std::nullopt, 0, -1, "\"Vursion\" is not a 32-bit integer"},
      {"missing file, no cache", std::nullopt, std::nullopt, 0, -1, "source.json"},
      {"missing file, corrupt cache", std::nullopt, "garbage", 0, -1, "remote.cache: not JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path source = dir / "source.json", cache = dir / "data" / "remote.cache";
    // A cache left by an earlier good read would turn a defaults case into a cached one, so each
    // case starts without one.
    fs::remove_all(dir / "data");
    fs::remove(source);
    fs::create_directories(dir / "data");
    if (c.source) write(source, *c.source);
    if (c.cache) write(cache, *c.cache);
    log.clear();
    heard.clear();
    // Nothing posted by the previous case may reach this one, and frame 0 makes the helper deliver
    // frame 1 each time.
    queue.clear();
    queue.setFrame(0);

    RemoteConfigFile config(queue, log, source.string(), cache.string());
    listen(config);
    fetchAndDeliver(config);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].origin, c.origin);
    // The status describes the fetch and not the values: an answer served from the cache is still
    // kStatusFailed.
    EXPECT_EQ(heard[0].status, c.origin == 2 ? RemoteConfig::kStatusOk : RemoteConfig::kStatusFailed);
    EXPECT_EQ(config.getInt("Vursion", -1), c.vursion);
    if (*c.warning) {
      EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1) << c.warning;
    }
    else EXPECT_EQ(log.count(LogLevel::Warning), 0);
    // The cache changes only on a good read.
    if (c.origin == 2) {
      EXPECT_EQ(config.getInt("Other", 0), -5);
      // The cache holds the parsed values written out anew, not the source's bytes: the spaces are
      // gone and "Other" now comes before "Vursion".
      EXPECT_EQ(read(cache), R"({"Other":-5,"Vursion":2})");
    } else {
      // A failed read neither creates, removes nor rewrites the cache; even the corrupt "garbage"
      // file stays as it was.
      EXPECT_EQ(fs::exists(cache), c.cache.has_value());
      if (c.cache) {
        EXPECT_EQ(read(cache), *c.cache);
      }
    }
  }
}

TEST_F(RemoteFixture, FileSourceFallsBackToWhatAnEarlierRunCached) {
  fs::path source = dir / "source.json", cache = dir / "data" / "remote.cache";
  write(source, R"({"Vursion": 4})");
  {
    // Destroyed before the second config is built, so the second can know the value 4 only from
    // the cache file.
    RemoteConfigFile first(queue, log, source.string(), cache.string());
    listen(first);
    fetchAndDeliver(first);
  }
  write(source, "not json");
  RemoteConfigFile second(queue, log, source.string(), cache.string());
  listen(second);
  fetchAndDeliver(second);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].origin, 2);
  EXPECT_EQ(heard[1].origin, 1);
  EXPECT_EQ(second.getInt("Vursion", 0), 4);
  EXPECT_FALSE(fs::exists(cache.string() + ".tmp"));
}

TEST_F(RemoteFixture, AnUnwritableCacheStillAnswersFresh) {
  fs::path source = dir / "source.json";
  write(source, R"({"Vursion": 4})");
  // A regular file stands where the cache's folder would be. The path then can't be created even
  // by root, which permission bits alone would not ensure.
  write(dir / "file", "");
  RemoteConfigFile config(queue, log, source.string(), (dir / "file" / "remote.cache").string());
  listen(config);
  fetchAndDeliver(config);
  ASSERT_EQ(heard.size(), 1u);
  // A cache that can't be written costs one warning; the origin and the values are those of a good
  // read.
  EXPECT_EQ(heard[0].origin, 2);
  EXPECT_EQ(config.getInt("Vursion", 0), 4);
  EXPECT_EQ(log.count(LogLevel::Warning, "remote.cache"), 1);
}

// A FIFO or a device as the source, or a source past the bound, is a failed
// read named in the log, and the fetch never waits on it.
TEST_F(RemoteFixture, ASourceThatIsNoRegularFileOrTooLargeIsAFailedReadWithoutWaiting) {
  fs::path fifo = dir / "fifo.json", big = dir / "big.json", cache = dir / "remote.cache";
  // Nobody opens the FIFO for writing, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The padding is white space inside the braces, so the text stays valid JSON and only its size
  // can get it refused. It adds 14 bytes of JSON to the bound: 1048590 against the 1048576 named
  // in the message.
  write(big, "{\"Vursion\": 1" + std::string(kMaxRemoteBytes, ' ') + "}");
  struct Case {
    std::string source, logged;
  } cases[] = {{fifo.string(), "not a regular file (a FIFO)"},
               {"/dev/zero", "not a regular file (a character device)"},
               {dir.string(), "not a regular file (a folder)"},
               {big.string(), "larger than the bound of 1048576 bytes"}};
  for (const Case& c : cases) {
    log.clear();
    heard.clear();
    RemoteConfigFile config(queue, log, c.source, cache.string());
    listen(config);
    fetchAndDeliver(config);
    ASSERT_EQ(heard.size(), 1u) << c.source;
    // No case has a good read, so the cache file is never made and each answer falls through to
    // the defaults.
    EXPECT_EQ(heard[0].origin, 0) << c.source;
    EXPECT_EQ(log.count(LogLevel::Warning, c.source + ": " + c.logged), 1) << c.source;
  }
}

// Without a data folder the cache is kept in memory: nothing planted in a
// shared folder is read, and nothing is written there.
TEST_F(RemoteFixture, AMemoryCacheAnswersCachedAndTouchesNoFile) {
  fs::path source = dir / "source.json";
  const fs::path planted = fs::temp_directory_path() / "remote-config.cache.json";
  // Another program may have left a file of this name in the shared folder, so the test compares
  // before and after instead of demanding that it be absent.
  const bool plantedBefore = fs::exists(planted);
  write(source, R"({"Vursion": 4})");
  RemoteConfigFile config(queue, log, source.string(), "");
  listen(config);
  fetchAndDeliver(config);
  write(source, "not json");
  fetchAndDeliver(config);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].origin, 2);
  EXPECT_EQ(heard[1].origin, 1);
  EXPECT_EQ(config.getInt("Vursion", 0), 4);
  EXPECT_EQ(fs::exists(planted), plantedBefore);
  // A fresh source with no memory of an earlier answer gives the defaults.
  RemoteConfigFile other(queue, log, source.string(), "");
  listen(other);
  fetchAndDeliver(other);
  EXPECT_EQ(heard.back().origin, 0);
}

// The cache is written as the store writes its files: a link planted as its
// temporary file is not followed, and its target is left alone.
TEST_F(RemoteFixture, APlantedLinkAtTheCachesTemporaryNameIsNotFollowed) {
  fs::path source = dir / "source.json", cache = dir / "remote.cache", victim = dir / "victim";
  write(source, R"({"Vursion": 4})");
  write(victim, "keep me");
  fs::create_symlink(victim, cache.string() + ".tmp");
  RemoteConfigFile config(queue, log, source.string(), cache.string());
  listen(config);
  fetchAndDeliver(config);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].origin, 2);
  EXPECT_EQ(read(victim), "keep me");
  // The refused cache write is logged once, and the answer above is still fresh.
  EXPECT_EQ(log.count(LogLevel::Warning, "cannot create cache " + cache.string()), 1);
}

TEST_F(RemoteFixture, AddressSourceReadsJsonBodiesAndCachesThem) {
  fs::path cache = dir / "remote.cache";
  ScriptedHttpProbe probe;
  RemoteConfigAddress config(queue, log, probe, "https://config.test/values", cache.string());
  listen(config);

  // The value 0 differs from the fallback -1, which shows that a stored zero is not mistaken for a
  // missing value. This good answer also fills the cache for the four failures below.
  probe.queueResponse(200, R"({"Vursion": 0})");
  fetchAndDeliver(config);
  EXPECT_EQ(config.getInt("Vursion", -1), 0);

  // The body is whole, valid JSON; only the truncated flag, passed as true, makes this answer a
  // failed read.
  HttpResult cut = HttpResult::response(200, R"({"Vursion": 0})", true);
  // This body is valid JSON too, but its status rules it out: Vursion must stay 0 and never become
  // 5.
  probe.queueResponse(404, R"({"Vursion": 5})");
  probe.queueFailure("Connection refused");
  probe.queue(cut);
  probe.queueResponse(200, "<html>");
  for (int i = 0; i < 4; ++i) fetchAndDeliver(config);
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].origin, 2);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(heard[i].origin, 1) << i;
  EXPECT_EQ(config.getInt("Vursion", -1), 0);
  EXPECT_EQ(probe.urls().size(), 5u);
  for (const char* fault : {"status 404", "Connection refused", "longer than 65536", "not JSON"})
    EXPECT_EQ(log.count(LogLevel::Warning, fault), 1) << fault;
  // One warning for each of the four failed fetches, each naming the address.
  EXPECT_EQ(log.count(LogLevel::Warning, "https://config.test/values"), 4);

  // With the file gone the same config answers with defaults, so the cache is read from disk at
  // each failure. The values of the previous answer are dropped as well: getInt() returns its
  // fallback.
  fs::remove(cache);
  probe.queueFailure("Connection refused");
  fetchAndDeliver(config);
  EXPECT_EQ(heard.back().origin, 0);
  EXPECT_EQ(config.getInt("Vursion", -1), -1);
}

TEST_F(RemoteFixture, ScriptedRecordsFetchesAndAnswersWhenTold) {
  RemoteConfigScripted config(queue);
  listen(config);
  queue.deliver(10);
  // The last field is a delay in frames: the fetch made in frame 10 is answered in frame 13.
  config.queueAnswer({RemoteConfig::kOriginCached, RemoteConfig::kStatusFailed, {{"Vursion", 8}}, 3});
  config.fetch({{"user", "u"}}, {});
  config.fetch({}, {{"app", "a"}});  // nothing queued for this one
  ASSERT_EQ(config.fetches().size(), 2u);
  EXPECT_EQ(config.fetches()[0].userAttributes, (RemoteAttributes{{"user", "u"}}));
  EXPECT_EQ(config.fetches()[1].appAttributes, (RemoteAttributes{{"app", "a"}}));
  EXPECT_EQ(config.fetches()[1].frame, 10);

  for (int64_t f = 11; f <= 20; ++f) queue.deliver(f);
  // Ten frames bring one call only, as the second fetch found no queued answer.
  EXPECT_EQ(heard, (std::vector<Heard>{{1, 1, 13}}));
  EXPECT_EQ(config.getInt("Vursion", 0), 8);

  // Needs no fetch: with a delay of 1 it is heard in frame 21, after the loop stopped at 20.
  config.answerNow({RemoteConfig::kOriginFresh, RemoteConfig::kStatusOk, {}, 1});
  queue.deliver(21);
  EXPECT_EQ(heard.back(), (Heard{2, 0, 21}));
  EXPECT_EQ(config.getInt("Vursion", 0), 0);  // the new answer's values replace the old
}

TEST_F(RemoteFixture, EachSubscriberIsItsOwnCallback) {
  RemoteConfigScripted config(queue);
  std::vector<std::string> calls;
  config.subscribe([&](int, int) {
    calls.push_back("first");
    throw std::runtime_error("handler fault");
  });
  int second = config.subscribe([&](int, int) { calls.push_back("second"); });
  config.subscribe([&](int, int) { calls.push_back("third:" + std::to_string(config.getInt("k", 0))); });
  // Both answers are posted before any is delivered, yet "third:4" is heard in frame 1: the values
  // 5 take effect only with their own answer in frame 2.
  config.answerNow({2, 0, {{"k", 4}}, 1});
  config.answerNow({2, 0, {{"k", 5}}, 2});
  // The second argument wraps each queued call. Catching inside it keeps the first handler's
  // exception from stopping the handlers after it.
  queue.deliver(1, [&](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      calls.push_back(e.what());
    }
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "handler fault", "second", "third:4"}));

  calls.clear();
  config.unsubscribe(second);  // also drops an answer already posted to it
  // Without a wrapper the exception leaves deliver(), with the calls after it still queued.
  EXPECT_THROW(queue.deliver(2), std::runtime_error);
  // Delivering the same frame again resumes with what is left: the third handler runs and the
  // first is not repeated.
  queue.deliver(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third:5"}));
}

TEST_F(RemoteFixture, AnswersQueuedForADestroyedConfigDoNothing) {
  {
    RemoteConfigBuiltIn config(queue);
    listen(config);
    config.fetch({}, {});
  }
  // Both entries, the values and the handler's call, are still in the queue and are counted, but
  // they do nothing now that their config is gone.
  EXPECT_EQ(queue.deliver(1), 2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
