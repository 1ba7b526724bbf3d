/*
 * Checks how MemoryStore and FileStore keep typed values under string keys. The file tests follow
 * one path: a store opened in an inner block takes sets and flushes, its destruction writes what
 * is left, the test may then damage or replace files in the folder, and a second store on the same
 * folder shows what survived. Folder and log belong to the fixture, so they outlast the stores and
 * carry state from one open to the next. Each inner block must end before the folder is opened
 * again, because a second store on a folder in use is refused.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "engine/store/FileStore.h"
#include "engine/store/MemoryStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace storetest {

// A fresh, empty folder for one test (shared with the crash test).
fs::path freshFolder() {
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string,
  // and it holds the real folder name afterwards.
  std::string pattern = (fs::path(testing::TempDir()) / "store-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace storetest

namespace {

// A file that cannot be opened reads as an empty string, not as an error, so comparisons with
// expected bytes are what reveal a missing file.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::string& data) {
  // Truncation matters when the new content is shorter: without it the old tail would stay behind
  // the new bytes. The stream closes on return, before a test reopens the store.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << data;
}

// The explicit length 10 keeps the NUL and the six characters after it; built from the bare
// literal, the key would end at "nul". Slot1 and slot1 differ only in case, so folding case would
// merge them.
const std::string kOddKeys[] = {"", "a\nb", std::string("nul\0inside", 10), "\xff\xfe\x80", "ab+/==", "Slot1", "slot1",
                                "k\r\n\t\"=:"};

// Caps the size of the files this process writes, as a full disk would: a
// write past the cap fails.
class FileSizeCap {
 public:
  // The limit holds for the whole process, not for one file, so keep the object's scope down to
  // the writes that are meant to fail.
  explicit FileSizeCap(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the store can handle.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard limit stays as it was, since an unprivileged process
    // could not raise it again in the destructor.
    rlimit r{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  // The limit is lifted before the handler comes back, so there is no moment when an oversized
  // write could meet the deadly default action.
  ~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would lift the cap as soon as it was destroyed, while the original still counts on it.
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_{};
};

class FileStoreTest : public testing::Test {
 protected:
  // Runs after the test body has returned, so stores held in its locals have already written their
  // last changes and closed.
  void TearDown() override { fs::remove_all(dir); }
  // Creates the folder when it is missing, which the tests that call remove_all between cases rely
  // on. The pointer lets a test end a store's life at a chosen point.
  std::unique_ptr<FileStore> open(size_t limit = FileStore::kDefaultJournalLimit) {
    return std::make_unique<FileStore>(dir, log, limit);
  }
  // Throws if the journal does not exist, so call it only once a store has been opened on the
  // folder.
  size_t journalSize() const { return fs::file_size(dir / FileStore::kJournalName); }
  int errors() const { return log.count(LogLevel::Error); }

  fs::path dir = storetest::freshFolder();
  // Collects the lines of each store opened in the test. Tests that count messages of one open
  // clear it just before.
  Log log;
};

TEST(PlainStore, MissingAndWrongTypeReadDefaults) {
  MemoryStore s;
  EXPECT_EQ(s.getInt("x"), 0);
  EXPECT_EQ(s.getFloat("x"), 0.0f);
  EXPECT_EQ(s.getString("x"), "");
  EXPECT_FALSE(s.hasKey("x"));

  s.setInt("i", 7);
  s.setFloat("f", -100.0f);
  s.setString("t", "Bolt");
  EXPECT_EQ(s.getInt("i"), 7);
  EXPECT_EQ(s.getFloat("f"), -100.0f);
  EXPECT_EQ(s.getString("t"), "Bolt");
  // Reads of another type give the missing default, never a conversion.
  EXPECT_EQ(s.getFloat("i"), 0.0f);
  EXPECT_EQ(s.getString("i"), "");
  EXPECT_EQ(s.getInt("f"), 0);
  EXPECT_EQ(s.getString("f"), "");
  EXPECT_EQ(s.getInt("t"), 0);
  EXPECT_EQ(s.getFloat("t"), 0.0f);
  EXPECT_EQ(s.size(), 3u);
  // The keys come back sorted, not in the order i, f, t in which they were set.
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"f", "i", "t"}));
}

TEST(PlainStore, SetReplacesValueAndType) {
  MemoryStore s;
  s.setInt("k", 5);
  s.setString("k", "7");
  // The text "7" is not parsed as a number: the entry is now a string, so an integer read gives
  // the missing default.
  EXPECT_EQ(s.getInt("k"), 0);
  EXPECT_EQ(s.getString("k"), "7");
  s.setFloat("k", 1.5f);
  EXPECT_EQ(s.getString("k"), "");
  EXPECT_EQ(s.getFloat("k"), 1.5f);
  s.setString("k", "");
  EXPECT_TRUE(s.hasKey("k"));  // an empty text is still an entry
  EXPECT_EQ(s.getFloat("k"), 0.0f);
  EXPECT_EQ(s.size(), 1u);
}

// Gives the eight keys the values 1 to 8 and reads them back in the same order. If Slot1 and slot1
// shared an entry, the later set would leave 7 where 6 is expected, and the size would be 7.
TEST(PlainStore, OddKeysAreDistinctEntries) {
  MemoryStore s;
  int n = 0;
  for (const auto& k : kOddKeys) s.setInt(k, ++n);
  n = 0;
  for (const auto& k : kOddKeys) EXPECT_EQ(s.getInt(k), ++n) << k;
  EXPECT_EQ(s.size(), std::size(kOddKeys));
  // Fails if a key were cut at its NUL byte, because "nul\0inside" would then be stored as "nul".
  EXPECT_FALSE(s.hasKey("nul"));
}

TEST_F(FileStoreTest, EveryValueSurvivesReopenBitExactly) {
  // The list covers values that text or arithmetic tends to alter: negative zero, subnormals,
  // infinity and a NaN with payload bits. They are compared as raw bits later, since a NaN is
  // unequal to itself and -0 equals 0.
  const float floats[] = {-100.0f, 0.1f, 100.0f / 3, -0.0f, FLT_MAX, FLT_TRUE_MIN, 1e-40f,
                          std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc12345u)};
  const int32_t ints[] = {0, 7, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  // The 70000-byte text is longer than a 16-bit length could express, and the empty one equals the
  // default of a missing key, hence the extra hasKey check.
  const std::string texts[] = {"", "Zadeshish", "line\nbreak", std::string("\0\xff", 2), std::string(70000, 'x')};
  {
    auto s = open();
    for (size_t i = 0; i < std::size(floats); ++i) s->setFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) s->setInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) s->setString("t" + std::to_string(i), texts[i]);
    int n = 0;
    for (const auto& k : kOddKeys) s->setInt(k, ++n);
    s->flush();
  }
  auto s = open();
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(s->getFloat("f" + std::to_string(i))), std::bit_cast<uint32_t>(floats[i])) << i;
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s->getInt("i" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(s->getString("t" + std::to_string(i)), texts[i]);
    EXPECT_TRUE(s->hasKey("t" + std::to_string(i)));
  }
  int n = 0;
  for (const auto& k : kOddKeys) EXPECT_EQ(s->getInt(k), ++n) << k;
  // 9 floats, 5 integers, 5 texts and 8 odd keys make 27. The count also catches a lost entry
  // whose value is 0, which would read back as the same default.
  EXPECT_EQ(s->size(), std::size(floats) + std::size(ints) + std::size(texts) + std::size(kOddKeys));
  EXPECT_EQ(errors(), 0);
}

TEST_F(FileStoreTest, FlushWritesOnlyChangesAndDestructionFlushes) {
  {
    auto s = open();
    s->setInt("a", 1);
    s->setInt("a", 2);
    s->setFloat("b", 0.5f);
    EXPECT_EQ(s->pending(), 2u);  // one record per key, its latest value
    s->flush();
    // The size after the first flush is the yardstick: sets that change nothing must not add a
    // byte to the journal.
    size_t after = journalSize();
    s->flush();                // nothing changed
    s->setInt("a", 2);         // same value and type
    s->setFloat("b", 0.5f);
    s->flush();
    EXPECT_EQ(journalSize(), after);
    s->setFloat("a", 2.0f);    // same number, other type: a change
    EXPECT_EQ(s->pending(), 1u);
    // Still pending when the block ends, so the reopened store finds it only if destruction
    // flushes.
    s->setString("late", "kept");  // never flushed explicitly
  }
  auto s = open();
  EXPECT_EQ(s->getFloat("a"), 2.0f);
  EXPECT_EQ(s->getInt("a"), 0);
  EXPECT_EQ(s->getString("late"), "kept");
}

TEST_F(FileStoreTest, CompactsPastTheBoundAndReopens) {
  const size_t limit = 600;
  {
    auto s = open(limit);
    // Each frame writes five neighbouring keys and moves on by three, so frame 0 sets k0 to k4 and
    // frame 1 sets k3 to k7. Keys are thus rewritten both soon and much later, and a value may
    // have to come from the snapshot or from the journal.
    for (int f = 0; f < 200; ++f) {
      for (int i = 0; i < 5; ++i) s->setInt("k" + std::to_string((f * 3 + i) % 40), f * 1000 + i);
      s->setString("frame", std::to_string(f));
      s->flush();
      EXPECT_LE(journalSize(), limit);
    }
    EXPECT_TRUE(fs::exists(s->snapshotPath()));
  }
  // Repeats the same sets in memory, so the last value of each key need not be worked out by hand.
  MemoryStore expected;
  for (int f = 0; f < 200; ++f)
    for (int i = 0; i < 5; ++i) expected.setInt("k" + std::to_string((f * 3 + i) % 40), f * 1000 + i);
  auto s = open(limit);
  // Forty keys from k0 to k39, plus "frame".
  EXPECT_EQ(s->size(), 41u);
  for (const auto& k : expected.keys()) EXPECT_EQ(s->getInt(k), expected.getInt(k)) << k;
  EXPECT_EQ(s->getString("frame"), "199");
  EXPECT_EQ(errors(), 0);
}

// A crash after the new snapshot replaced the old one but before the journal
// restarted leaves an older journal behind; its records must not be replayed.
TEST_F(FileStoreTest, JournalOlderThanSnapshotIsNotReplayed) {
  // Taken while hp is 1 and put back after the snapshot holds hp as 2. Replaying it would turn the
  // value back to 1.
  std::string oldJournal;
  {
    auto s = open(200);
    s->setInt("hp", 1);
    s->flush();
    oldJournal = readBytes(s->journalPath());
    s->setInt("hp", 2);
    // With a limit of 200, a 300-byte text cannot stay in the journal, so the flush writes a
    // snapshot that also contains hp.
    s->setString("pad", std::string(300, 'p'));  // forces a compaction
    s->flush();
  }
  writeBytes(dir / FileStore::kJournalName, oldJournal);
  auto s = open(200);
  EXPECT_EQ(s->getInt("hp"), 2);
  EXPECT_EQ(errors(), 0);
}

// The second flush changes two keys at once, and a cut anywhere in what it wrote must undo both.
// So "first" goes back to 1 even when only the last byte, far behind its own value, is gone.
TEST_F(FileStoreTest, TornLastRecordIsDroppedAndWritingGoesOn) {
  struct Case {
    const char* name;
    size_t cut;       // bytes removed from the last record
    size_t zeroTail;  // zero bytes appended instead, as after a power loss
  } cases[] = {{"one byte", 1, 0}, {"payload", 20, 0}, {"all but header", 0, 0}, {"into header", 0, 5},
               {"zeros", 0, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, so the sizes measured below belong to this case
    // alone.
    fs::remove_all(dir);
    size_t before = 0, after = 0;
    {
      auto s = open();
      s->setInt("first", 1);
      s->flush();
      before = journalSize();
      s->setInt("first", 2);
      s->setString("second", std::string(40, 's'));
      s->flush();
      after = journalSize();
    }
    std::string j = readBytes(dir / FileStore::kJournalName);
    std::string name = c.name;
    // A record has 12 bytes in front of its payload. "all but header" keeps just those 12, "into
    // header" keeps 12 - 5 = 7 of them, and "zeros" keeps the full length but blanks the whole
    // record. The other two cases take 1 or 20 bytes off the end, which stays inside the payload
    // of more than 40 bytes.
    if (name == "all but header") j.resize(before + 12);
    else if (name == "into header") j.resize(before + 12 - c.zeroTail);
    else if (name == "zeros") j = j.substr(0, before) + std::string(after - before, '\0');
    else j.resize(after - c.cut);
    writeBytes(dir / FileStore::kJournalName, j);
    log.clear();
    {
      auto s = open();
      EXPECT_EQ(s->getInt("first"), 1);
      EXPECT_FALSE(s->hasKey("second"));
      // A torn tail is an expected result of a crash, so it is not logged as an error.
      EXPECT_EQ(errors(), 0);
      EXPECT_EQ(journalSize(), before);  // the torn tail is cut before new appends
      s->setInt("third", 3);
      s->flush();
    }
    // Opens a third time to show that the record added after the cut can be reached; behind
    // leftover torn bytes, replay would never get to "third".
    auto s = open();
    EXPECT_EQ(s->getInt("first"), 1);
    EXPECT_EQ(s->getInt("third"), 3);
    EXPECT_EQ(errors(), 0);
  }
}

// A complete record that fails its check is corruption, not a torn write:
// whether it is the last record or not, and whether the flip is in its
// payload or its length, the whole journal is kept before anything is dropped.
TEST_F(FileStoreTest, ACorruptRecordStopsReplayAndTheWholeJournalIsKept) {
  struct Case {
    const char* name;
    int record;     // 1: the second of three, 2: the last
    // A flip in the length can make the record seem to run past the end of the file, as a torn one
    // does. It must still be treated as corruption.
    size_t offset;  // within the record: 0 the length field, 12 and on the payload
  } cases[] = {{"middle payload", 1, 14}, {"last payload", 2, 14}, {"last length", 2, 1}, {"last payload end", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    size_t starts[3] = {};
    {
      auto s = open();
      const char* keys[] = {"a", "b", "c"};
      for (int i = 0; i < 3; ++i) {
        // Read just before the record is appended, the journal's size is the offset at which that
        // record will start.
        starts[i] = journalSize();
        s->setInt(keys[i], i + 1);
        s->flush();
      }
    }
    auto journal = dir / FileStore::kJournalName;
    std::string j = readBytes(journal);
    const size_t start = starts[c.record];
    // Taking the last byte of the file works because the case that uses it damages the third
    // record, which ends where the file ends.
    const size_t at = c.offset ? start + c.offset : j.size() - 1;  // 0: the record's last payload byte
    j[at] ^= 0x40;
    writeBytes(journal, j);
    log.clear();
    {
      auto s = open();
      EXPECT_EQ(s->getInt("a"), 1);
      // Replay keeps what comes before the damage: with record 1 hit only "a" is left, with record
      // 2 hit both "a" and "b" are.
      EXPECT_EQ(s->hasKey("b"), c.record > 1);
      EXPECT_FALSE(s->hasKey("c"));
      EXPECT_EQ(log.count(LogLevel::Error, journal.string() + " at offset " + std::to_string(start)), 1);
      EXPECT_EQ(log.count(LogLevel::Error, "the whole journal is kept as " + journal.string() + ".corrupt-1"), 1);
      EXPECT_EQ(log.count(LogLevel::Warning), 0);
      // The copy must match the damaged file byte for byte, including the intact records before
      // and after the flip.
      EXPECT_EQ(readBytes(journal.string() + ".corrupt-1"), j);
      s->setInt("d", 4);
      s->flush();
    }
    log.clear();
    // The damaged part must be gone from the live journal by now, otherwise this open would report
    // it again and stop before "d".
    auto s = open();
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getInt("d"), 4);
    EXPECT_EQ(errors(), 0);
  }
}

TEST_F(FileStoreTest, UnreadableJournalHeaderIsKeptAside) {
  {
    auto s = open();
    s->setInt("a", 1);
  }
  auto journal = dir / FileStore::kJournalName;
  std::string j = readBytes(journal);
  // This byte lies in the file's own header, ahead of the first record, so nothing in the journal
  // is replayed and "a" is lost from the store, though not from the kept file.
  j[2] = 'x';
  writeBytes(journal, j);
  auto s = open();
  EXPECT_FALSE(s->hasKey("a"));
  EXPECT_EQ(log.count(LogLevel::Error, journal.string()), 1);
  EXPECT_EQ(readBytes(journal.string() + ".corrupt-1"), j);
}

TEST_F(FileStoreTest, UnreadableSnapshotsAreMovedAsideNeverOverwritten) {
  const size_t limit = 300;
  const std::string big(400, 'z');  // a record this size makes a flush compact
  auto snapshot = dir / FileStore::kSnapshotName;
  auto aside1 = fs::path(snapshot.string() + ".corrupt-1");
  auto aside2 = fs::path(snapshot.string() + ".corrupt-2");
  // Flips one bit of the snapshot and returns the damaged bytes, to be compared with the file
  // moved aside. Call it only while no store is open.
  auto corrupt = [&](size_t at) {
    std::string data = readBytes(snapshot);
    data[at] ^= 0x01;
    writeBytes(snapshot, data);
    return data;
  };
  {
    auto s = open(limit);
    // The 400-byte text passes the limit of 300 and lands in the snapshot, while "new" goes to the
    // journal started after it. Damage to the snapshot therefore costs "old" alone.
    s->setString("old", big);
    s->flush();
    s->setInt("new", 1);
    s->flush();
  }
  std::string first = corrupt(30);
  {
    auto s = open(limit);
    EXPECT_EQ(log.count(LogLevel::Error, snapshot.string()), 1);
    EXPECT_FALSE(s->hasKey("old"));  // only in the snapshot
    EXPECT_EQ(s->getInt("new"), 1);  // from the journal
    EXPECT_EQ(readBytes(aside1), first);
    EXPECT_FALSE(fs::exists(snapshot));
    // Forces another compaction, which must write a new snapshot under the name that was freed.
    s->setString("again", big);
    s->flush();
    EXPECT_TRUE(fs::exists(snapshot));
  }
  std::string second = corrupt(5);
  log.clear();
  auto s = open(limit);
  EXPECT_EQ(log.count(LogLevel::Error, aside2.string()), 1);
  // The second damaged snapshot takes the next free number and leaves the first one kept
  // untouched.
  EXPECT_EQ(readBytes(aside1), first);
  EXPECT_EQ(readBytes(aside2), second);
  EXPECT_EQ(s->size(), 0u);  // the journal restarted at that compaction
}

TEST_F(FileStoreTest, AFailedWriteStaysPendingUntilAFlushSucceeds) {
  auto s = open();
  s->setInt("a", 1);
  ASSERT_TRUE(s->flush());
  {
    // Leaves room for 10 more bytes, so what is already in the journal is fine but the 100-byte
    // text cannot fit.
    FileSizeCap full(journalSize() + 10);
    s->setString("b", std::string(100, 'b'));
    EXPECT_FALSE(s->flush());
    s->setInt("c", 3);
    EXPECT_FALSE(s->flush());
    // The failed "b" is not forgotten when "c" arrives: both wait, and the first flush after the
    // cap is lifted writes them.
    EXPECT_EQ(s->unsaved(), (std::vector<std::string>{"b", "c"}));
    EXPECT_NE(s->writeFailure().find(s->journalPath().string()), std::string::npos) << s->writeFailure();
  }
  EXPECT_EQ(log.count(LogLevel::Error, "store write failed"), 1);  // said once, not every frame
  EXPECT_TRUE(s->flush());
  EXPECT_TRUE(s->unsaved().empty());
  EXPECT_EQ(s->writeFailure(), "");
  EXPECT_EQ(log.count(LogLevel::Info, "store writes work again"), 1);
  // The old store has to go first. In a plain assignment open() would run while the old store
  // still held the folder, and that is refused.
  s.reset();
  s = open();
  EXPECT_EQ(s->getInt("a"), 1);
  EXPECT_EQ(s->getString("b"), std::string(100, 'b'));
  EXPECT_EQ(s->getInt("c"), 3);
}

TEST_F(FileStoreTest, ACopyAsideThatCannotCompleteLeavesNoPartialCopy) {
  {
    auto s = open();
    s->setInt("a", 1);
    s->flush();
    s->setString("b", std::string(3000, 'b'));
    s->flush();
  }
  auto journal = dir / FileStore::kJournalName;
  std::string j = readBytes(journal);
  j[30] ^= 0x40;  // the first record's header: the replay stops before the end
  writeBytes(journal, j);
  auto aside = fs::path(journal.string() + ".corrupt-1");
  {
    // The journal is over 3000 bytes, so its copy breaks off at 1000. Opening must then fail
    // rather than cut a journal that has no complete copy.
    FileSizeCap full(1000);
    EXPECT_THROW(open(), std::runtime_error);
  }
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_EQ(readBytes(journal), j);  // nothing cut before the copy is safe
  // With the cap gone the same open succeeds and uses number 1, which shows that the failed
  // attempt left no file holding that name.
  auto s = open();
  EXPECT_EQ(readBytes(aside), j);
  EXPECT_FALSE(fs::exists(journal.string() + ".corrupt-2"));
}

// A file far larger than any save is not a store file: it is neither read
// whole nor copied, but moved aside like an unreadable one.
TEST_F(FileStoreTest, FilesLargerThanAnyStoreFileAreMovedAsideUnread) {
  for (const char* name : {FileStore::kSnapshotName, FileStore::kJournalName}) {
    SCOPED_TRACE(name);
    fs::remove_all(dir);
    {
      // With a bound of 100, "old" ends up in the snapshot and "new" in the journal, so each file
      // holds exactly one of the two keys.
      auto s = open(100);
      s->setString("old", std::string(200, 'o'));  // past the journal bound: a snapshot
      s->flush();
      s->setInt("new", 1);
      s->flush();
    }
    auto path = dir / name;
    auto aside = fs::path(path.string() + ".corrupt-1");
    fs::resize_file(path, FileStore::kMaxFileBytes + 1);  // sparse: zeros past the real content
    log.clear();
    {
      auto s = open(100);
      EXPECT_EQ(log.count(LogLevel::Error, path.string() + " cannot be read (larger than any store file"), 1);
      EXPECT_EQ(log.count(LogLevel::Error, "moved aside, unchanged, to " + aside.string()), 1);
      EXPECT_EQ(fs::file_size(aside), FileStore::kMaxFileBytes + 1);
      bool snapshot = std::string(name) == FileStore::kSnapshotName;
      // Only the key in the oversized file is lost: "old" when it is the snapshot, "new" when it
      // is the journal.
      EXPECT_EQ(s->hasKey("old"), !snapshot);
      EXPECT_EQ(s->hasKey("new"), snapshot);
      s->setInt("later", 2);
    }
    log.clear();
    auto s = open(100);
    EXPECT_EQ(s->getInt("later"), 2);
    EXPECT_EQ(errors(), 0);
  }
}

// Something that is not a regular file in the snapshot's or the journal's
// place (a folder, a FIFO, a link to /dev/zero) is moved aside whole, named
// with what it is, and the store opens without waiting on it.
TEST_F(FileStoreTest, ASnapshotOrJournalThatIsNoRegularFileIsMovedAsideWhole) {
  struct Case {
    const char* file;
    const char* kind;
  } cases[] = {{FileStore::kSnapshotName, "folder"}, {FileStore::kSnapshotName, "fifo"},
               {FileStore::kSnapshotName, "zero"},   {FileStore::kJournalName, "folder"},
               {FileStore::kJournalName, "fifo"},    {FileStore::kJournalName, "zero"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.kind);
    fs::remove_all(dir);
    // The folder must exist before the store opens, because the odd entry is placed in it first.
    fs::create_directories(dir);
    auto path = dir / c.file;
    std::string kind = c.kind;
    std::string said;
    if (kind == "folder") {
      fs::create_directories(path / "inside");
      said = "not a regular file (a folder)";
    } else if (kind == "fifo") {
      // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
      // store that simply opened it would hang the test.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      said = "not a regular file (a FIFO)";
    } else {
      // Reading /dev/zero never reaches an end. The message names the device behind the link, but
      // it is the link itself that is moved.
      fs::create_symlink("/dev/zero", path);
      said = "not a regular file (a character device)";
    }
    log.clear();
    {
      auto s = open();
      EXPECT_EQ(log.count(LogLevel::Error, path.string() + " cannot be read (" + said + ")"), 1);
      EXPECT_EQ(log.count(LogLevel::Error, "moved aside, unchanged, to " + path.string() + ".corrupt-1"), 1);
      // symlink_status does not follow links, so the moved link shows up as a link and not as the
      // device it points to.
      auto aside = fs::symlink_status(path.string() + ".corrupt-1").type();
      EXPECT_EQ(aside, kind == "folder" ? fs::file_type::directory
                                        : kind == "fifo" ? fs::file_type::fifo : fs::file_type::symlink);
      if (kind == "folder") {
        EXPECT_TRUE(fs::is_directory(path.string() + ".corrupt-1/inside"));
      }
      s->setInt("after", 1);
    }
    log.clear();
    auto s = open();
    EXPECT_EQ(s->getInt("after"), 1);
    EXPECT_EQ(errors(), 0);
  }
}

TEST_F(FileStoreTest, OpenErrorsNameThePath) {
  writeBytes(dir / "plain-file", "x");
  // A folder cannot be created below a regular file, so opening fails and the message must carry
  // the full path.
  auto bad = dir / "plain-file" / "data";
  try {
    FileStore s(bad, log);
    FAIL() << "opened a folder below a file";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
  }
  // Stays open during the second attempt below, and must still answer correctly after that attempt
  // has failed.
  auto first = open();
  first->setInt("kept", 1);
  first->flush();
  try {
    FileStore second(dir, log);
    FAIL() << "two stores on one folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(FileStore::kJournalName), std::string::npos) << e.what();
  }
  EXPECT_EQ(first->getInt("kept"), 1);
  // A folder name with a NUL byte says so, and a very long one is cut.
  for (const std::string& name : {std::string("data\0more", 9), std::string(1 << 20, 'd')}) {
    try {
      FileStore odd(dir / name, log);
      FAIL() << "opened an impossible folder";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_LT(what.size(), 1000u);
      // Nine bytes mark the name with the NUL: four, the NUL and four more. The other name has
      // 1048576 bytes, yet the message must stay below 1000.
      if (name.size() == 9) EXPECT_NE(what.find("its name holds a NUL byte"), std::string::npos) << what;
      else EXPECT_NE(what.find("bytes)"), std::string::npos) << what.substr(0, 500);
    }
  }
}

}  // namespace
