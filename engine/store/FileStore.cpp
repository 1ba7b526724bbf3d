/*
 * Persists the store's entries as a snapshot file plus a journal of later changes. Opening locks
 * the journal, loads the snapshot and replays the journal over it; each flush appends the changed
 * entries as one checksummed record, or rewrites the snapshot when the journal would pass its
 * limit. A generation number in both files tells whether a journal is older than the snapshot
 * beside it. Files or records that fail their checks are kept under an aside name before the
 * journal is cut or restarted, and a failed flush leaves the changes marked for the next one.
 */
#include "engine/store/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Snapshot:  magic | u32 version | u64 generation | u32 count | entries | u32 crc of all before
// Journal:   magic | u32 version | u64 generation | u32 crc of header, then records
// Record:    u32 length | u32 crc of length | u32 crc of payload | payload (u32 count | entries)
// Entry:     u8 type | u32 key length | key | value (int, float bits, or u32 length | text)
// All numbers little-endian.
constexpr char kSnapshotMagic[8] = {'Q', 'V', 'S', 'T', 'S', 'N', 'A', 'P'};
constexpr char kJournalMagic[8] = {'Q', 'V', 'S', 'T', 'J', 'R', 'N', 'L'};
// Both files carry it and loading accepts only this value, so a change of layout needs a new
// number and a way to read the old one.
constexpr uint32_t kVersion = 1;
constexpr size_t kJournalHeaderSize = 8 + 4 + 8 + 4;
// Three 32-bit numbers: the payload length, the checksum of that length and the checksum of the
// payload.
constexpr size_t kRecordHeaderSize = 12;
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kAsideSuffix = ".corrupt-";

// These values are written to disk, so existing ones must keep their numbers.
enum class EntryType : uint8_t { Int = 0, Float = 1, Text = 2 };

uint32_t crc32(const char* data, size_t size) {
  // The table is computed on the first call and holds the checksum step for each byte value, so
  // the loop below handles a byte at a time instead of a bit.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  // The cast to an unsigned byte matters where char is signed: a byte such as 0xFF would otherwise
  // widen to a negative number and disturb the upper bits.
  for (size_t i = 0; i < size; ++i) c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t crc32(std::string_view s) { return crc32(s.data(), s.size()); }

void putU32(std::string& out, uint32_t v) {
  // Shifts out the lowest byte first, whatever the machine's own byte order: 0x0102 is written as
  // 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void putU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void putBytes(std::string& out, const std::string& s) {
  putU32(out, static_cast<uint32_t>(s.size()));
  out += s;
}

void putEntry(std::string& out, const std::string& key, const PlainStore::Value& value) {
  if (auto* i = std::get_if<int32_t>(&value)) {
    out.push_back(static_cast<char>(EntryType::Int));
    putBytes(out, key);
    putU32(out, static_cast<uint32_t>(*i));
  } else if (auto* f = std::get_if<float>(&value)) {
    out.push_back(static_cast<char>(EntryType::Float));
    putBytes(out, key);
    // Stores the bit pattern itself, so every float, including negative zero and NaN, reads back
    // as it was.
    putU32(out, std::bit_cast<uint32_t>(*f));
  } else {
    out.push_back(static_cast<char>(EntryType::Text));
    putBytes(out, key);
    putBytes(out, std::get<std::string>(value));
  }
}

// Bounds-checked reading; every failure sets ok to false and yields zeros.
class Reader {
 public:
  // Keeps only a view, so the data must outlive the reader.
  explicit Reader(std::string_view data) : data_(data) {}
  bool ok() const { return ok_; }
  size_t left() const { return data_.size() - pos_; }

  // take() has already moved pos_ past the number, hence the indexes count back from it.
  uint64_t number(int bytes) {
    if (!take(bytes)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t(static_cast<uint8_t>(data_[pos_ - bytes + i])) << (8 * i);
    return v;
  }
  uint32_t u32() { return static_cast<uint32_t>(number(4)); }
  std::string bytes() {
    // The length comes from the file; take() compares it with what is left before a string of that
    // size is made.
    uint32_t n = u32();
    if (!take(n)) return {};
    return std::string(data_.substr(pos_ - n, n));
  }
  std::string_view raw(size_t n) { return take(n) ? data_.substr(pos_ - n, n) : std::string_view(); }

  // A failed type read yields 0, which selects Int, but ok_ is already false by then and the
  // result is still a failure. On failure out may be partly filled and must not be used.
  bool entry(std::pair<std::string, PlainStore::Value>& out) {
    auto type = static_cast<EntryType>(number(1));
    out.first = bytes();
    switch (type) {
      case EntryType::Int: out.second = static_cast<int32_t>(u32()); break;
      case EntryType::Float: out.second = std::bit_cast<float>(u32()); break;
      case EntryType::Text: out.second = bytes(); break;
      default: ok_ = false;
    }
    return ok_;
  }

  // Reads count entries; fails on a short or malformed list.
  bool entries(std::vector<std::pair<std::string, PlainStore::Value>>& out) {
    // The smallest entry is a type byte, an empty key's length and a 4-byte value. Checking the
    // count first keeps a damaged number from causing a huge resize.
    uint32_t count = u32();
    // Each entry takes at least 9 bytes, so a count beyond that is corrupt.
    if (!ok_ || count > left() / 9) return ok_ = false;
    out.resize(count);
    for (auto& e : out)
      if (!entry(e)) return false;
    return true;
  }

 private:
  bool take(size_t n) {
    // Comparing n with left() avoids the overflow that pos_ + n could have. Once ok_ is false each
    // later read fails too, so a caller can read several fields and check once.
    if (!ok_ || n > left()) return ok_ = false;
    pos_ += n;
    return true;
  }

  std::string_view data_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Reads errno, so it must be called before anything else can change it.
std::string errorText(const std::filesystem::path& path, const char* what) {
  return path.string() + ": " + what + ": " + std::strerror(errno);
}

[[noreturn]] void fail(const std::filesystem::path& path, const char* what) {
  throw std::runtime_error(errorText(path, what));
}

// pwrite may write only part of the data or be interrupted by a signal, so this repeats until
// nothing is left. The offset is explicit and the descriptor's own position plays no part.
void writeAll(int fd, std::string_view data, size_t offset, const std::filesystem::path& path) {
  while (!data.empty()) {
    ssize_t n = ::pwrite(fd, data.data(), data.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 also counts as failure, since repeating it could loop forever.
    if (n <= 0) fail(path, "cannot write");
    data.remove_prefix(static_cast<size_t>(n));
    offset += static_cast<size_t>(n);
  }
}

size_t fileSize(int fd, const std::filesystem::path& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(path, "cannot read");
  return static_cast<size_t>(st.st_size);
}

// Reads a file known to be no larger than the bound; one that grew meanwhile
// is read only up to it.
std::string readAll(int fd, const std::filesystem::path& path) {
  std::string data(std::min(fileSize(fd, path), FileStore::kMaxFileBytes), '\0');
  size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::pread(fd, data.data() + got, data.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(path, "cannot read");
    // The file became shorter since its size was taken; data is then cut to what was read.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  data.resize(got);
  return data;
}

// Syncing a file does not by itself make its name durable. The folder needs its own fsync after a
// link, rename or unlink for the change to survive a power loss.
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail(folder, "cannot open folder");
  int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0) fail(folder, "cannot sync folder");
}

// Writes data to a new file of the given path; never replaces an existing one.
bool writeNewFile(const std::filesystem::path& path, std::string_view data) {
  // O_EXCL makes the existence check and the creation one step, so two writers cannot both take
  // the same name.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    fail(path, "cannot create");
  }
  try {
    writeAll(fd, data, 0, path);
    // The copy must be on disk before returning, because callers go on to cut or restart the
    // original.
    if (::fsync(fd) != 0) fail(path, "cannot sync");
  } catch (...) {
    ::close(fd);
    ::unlink(path.c_str());  // no partial copy stays behind
    throw;
  }
  ::close(fd);
  return true;
}

std::filesystem::path asideName(const std::filesystem::path& path, int n) {
  return path.string() + kAsideSuffix + std::to_string(n);
}

// Keeps a copy of the data beside path under the first unused aside name.
std::filesystem::path copyAside(const std::filesystem::path& path, std::string_view data) {
  // Counts up until a name is free: with ".corrupt-1" present the copy becomes ".corrupt-2". An
  // error other than an existing name throws out of the loop.
  for (int n = 1;; ++n) {
    auto target = asideName(path, n);
    if (writeNewFile(target, data)) {
      syncFolder(path.parent_path());
      return target;
    }
  }
}

// Renames path to the first unused aside name; an earlier one is never replaced.
std::filesystem::path moveAside(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    auto target = asideName(path, n);
    // link() fails when the target exists, whereas rename() would silently replace it. For a
    // moment the file has both names, and the unlink then removes the old one.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        // The cleanup unlink may change errno, and fail() must report the first error.
        int error = errno;
        ::unlink(target.c_str());  // the file stays where it was, and only there
        errno = error;
        fail(path, "cannot move aside");
      }
      syncFolder(path.parent_path());
      return target;
    }
    if (errno != EEXIST) fail(path, "cannot move aside");
  }
}

bool allZero(std::string_view s) {
  for (char c : s)
    if (c != 0) return false;
  return true;
}

std::string tooLarge(size_t size) {
  return "larger than any store file: " + std::to_string(size) + " bytes, the bound is " +
         std::to_string(FileStore::kMaxFileBytes);
}

// The checksum covers the 20 bytes before it (8 magic, 4 version, 8 generation), for 24 in all.
std::string journalHeader(uint64_t generation) {
  std::string h(kJournalMagic, sizeof kJournalMagic);
  putU32(h, kVersion);
  putU64(h, generation);
  putU32(h, crc32(h));
  return h;
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder, Log& log, size_t journalLimit)
    : folder_(std::move(folder)), log_(log), journalLimit_(journalLimit) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec || !std::filesystem::is_directory(folder_))
    throw std::runtime_error("store folder " + folder_.string() + " cannot be created: " +
                             (ec ? ec.message() : "not a folder"));
  if (::access(folder_.c_str(), W_OK) != 0) fail(folder_, "store folder not writable");
  auto journal = journalPath();
  journalFd_ = ::open(journal.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (journalFd_ < 0) fail(journal, "cannot open store journal");
  try {
    // LOCK_NB makes a second opener fail at once instead of waiting. The lock is taken before the
    // temporary file is removed or anything is loaded, so another instance's work is not
    // disturbed.
    if (::flock(journalFd_, LOCK_EX | LOCK_NB) != 0) fail(journal, "store journal in use");
    ::unlink((snapshotPath().string() + kTempSuffix).c_str());
    // The snapshot has to be loaded first: journal records are newer and must overwrite its
    // values.
    std::optional<uint64_t> snapshot = loadSnapshot();
    loadJournal(snapshot.value_or(0), snapshot.has_value());
  } catch (...) {
    ::close(journalFd_);
    // The destructor does not run when a constructor throws, so the descriptor, and the lock with
    // it, is released here.
    throw;
  }
}

FileStore::~FileStore() {
  try {
    // A last attempt to save. flush() normally reports failure by returning false; the catch is
    // for anything that still escapes, as a destructor must not throw.
    flush();
  } catch (...) {
  }
  ::close(journalFd_);
}

// Returns the generation of the loaded snapshot, or nothing when there is none or it could not be
// used. A missing file is the normal first start and is not reported.
std::optional<uint64_t> FileStore::loadSnapshot() {
  auto path = snapshotPath();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  // Collects the reason for each kind of failure, so all of them end in the same move aside and
  // log entry below.
  std::string problem;
  std::string data;
  if (fd < 0) {
    problem = std::strerror(errno);
  } else {
    try {
      size_t size = fileSize(fd, path);
      if (size > kMaxFileBytes)
        problem = tooLarge(size);
      else
        data = readAll(fd, path);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    ::close(fd);
  }
  if (problem.empty()) {
    Reader r(data);
    std::vector<std::pair<std::string, Value>> entries;
    // 28 bytes is the size of a snapshot without entries. The check comes first because the
    // checksum test subtracts 4 from the size.
    bool sized = data.size() >= sizeof kSnapshotMagic + 4 + 8 + 4 + 4;
    if (!sized || r.raw(sizeof kSnapshotMagic) != std::string_view(kSnapshotMagic, sizeof kSnapshotMagic))
      problem = "not a store snapshot";
    else if (crc32(data.data(), data.size() - 4) != Reader(std::string_view(data).substr(data.size() - 4)).u32())
      problem = "checksum mismatch";
    else if (r.u32() != kVersion)
      problem = "unknown version";
    if (problem.empty()) {
      uint64_t generation = r.number(8);
      // Exactly the 4 checksum bytes must remain; more would mean the count and the content
      // disagree.
      if (r.entries(entries) && r.left() == 4) {
        // Entries go into the store only after the whole list has parsed, so a malformed snapshot
        // contributes nothing.
        for (auto& [k, v] : entries) put(k, std::move(v));
        return generation;
      }
      problem = "malformed entries";
    }
  }
  auto aside = moveAside(path);
  log_.error("saved game: the store snapshot " + path.string() + " cannot be read (" + problem +
             "); it is moved aside, unchanged, to " + aside.string() +
             "; the game goes on from what the journal holds");
  return std::nullopt;
}

std::filesystem::path FileStore::replaceJournal() {
  auto path = journalPath();
  // The flock belongs to the open file, not to its name, so the moved file stays locked while the
  // new one is created.
  auto aside = moveAside(path);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fail(path, "cannot open store journal");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    fail(path, "store journal in use");
  }
  ::close(journalFd_);
  // Switched only after the new file is open and locked; if an earlier step throws, journalFd_ is
  // still the old descriptor and the constructor closes it.
  journalFd_ = fd;
  return aside;
}

// Replays the journal over what the snapshot gave and leaves generation_ and journalSize_ ready
// for appending. A journal that is too large, has a bad header or predates the snapshot is
// restarted empty under the snapshot's generation, or 0 without one.
void FileStore::loadJournal(uint64_t snapshotGeneration, bool snapshotLoaded) {
  auto path = journalPath();
  if (size_t size = fileSize(journalFd_, path); size > kMaxFileBytes) {
    auto aside = replaceJournal();
    log_.error("saved game: the store journal " + path.string() + " cannot be read (" + tooLarge(size) +
               "); it is moved aside, unchanged, to " + aside.string() + "; the journal restarts empty");
    resetJournal(snapshotGeneration);
    return;
  }
  std::string data = readAll(journalFd_, path);
  if (data.size() < kJournalHeaderSize) {
    // Empty, or cut while being restarted: nothing to replay.
    if (!data.empty()) log_.warning("store journal " + path.string() + " has an incomplete header; restarted");
    resetJournal(snapshotGeneration);
    return;
  }
  Reader header(data);
  bool magic = header.raw(sizeof kJournalMagic) == std::string_view(kJournalMagic, sizeof kJournalMagic);
  bool version = header.u32() == kVersion;
  uint64_t generation = header.number(8);
  // Tested together with magic and version; the reader was advanced through all fields in file
  // order, so these lines must not be reordered.
  bool sum = header.u32() == crc32(data.data(), kJournalHeaderSize - 4);
  if (!magic || !version || !sum) {
    auto aside = copyAside(path, data);
    log_.error("saved game: the store journal " + path.string() + " has an unreadable header; it is kept, " +
               "unchanged, as " + aside.string() + "; the journal restarts empty");
    resetJournal(snapshotGeneration);
    return;
  }
  // This arises when a run ended between the snapshot's rename and the journal's restart, for
  // example with snapshot 5 beside journal 4. Replaying it could put older values over newer ones.
  // Without a snapshot the journal is all there is and is replayed whatever its generation.
  if (snapshotLoaded && generation < snapshotGeneration) {
    // Written before the snapshot replaced it: everything in it is in the snapshot.
    resetJournal(snapshotGeneration);
    return;
  }

  size_t offset = kJournalHeaderSize;
  std::string damage;  // set when the replay stops early
  bool beforeEnd = false;
  // A torn write (the file ends inside a record) may be cut; a complete
  // record that fails its check is corruption, and the journal is kept
  // whole before anything is dropped.
  bool corrupt = false;
  while (offset < data.size()) {
    std::string_view rest = std::string_view(data).substr(offset);
    // A file can be extended before its data arrives on disk and then ends in zeros. Four zero
    // bytes do not have a zero checksum, so without this test such a tail would be reported as
    // corruption.
    if (rest.size() < kRecordHeaderSize || allZero(rest)) {
      damage = "incomplete last record";
      break;
    }
    Reader r(rest);
    uint32_t length = r.u32();
    uint32_t lengthSum = r.u32();
    uint32_t payloadSum = r.u32();
    // The length has its own checksum because a damaged length could point past the end and look
    // like a torn write, and the records after it would then be cut without a copy.
    if (crc32(rest.substr(0, 4)) != lengthSum) {
      damage = "corrupt record header";
      beforeEnd = true;
      corrupt = true;
      break;
    }
    // The length is known to be right here, so the file really ends inside this record.
    if (length > r.left()) {
      damage = "incomplete last record";
      break;
    }
    std::string_view payload = r.raw(length);
    std::vector<std::pair<std::string, Value>> entries;
    Reader pr(payload);
    // The payload must parse completely with nothing left over before any of its entries is
    // applied, so a batch takes effect as a whole or not at all.
    if (crc32(payload) != payloadSum || !pr.entries(entries) || pr.left() != 0) {
      damage = "corrupt record";
      beforeEnd = r.left() != 0;
      corrupt = true;
      break;
    }
    // Records are applied in the order written, so the last value of a key wins.
    for (auto& [k, v] : entries) put(k, std::move(v));
    offset += kRecordHeaderSize + length;
  }
  generation_ = generation;
  // The end of the last good record, where the next append goes.
  journalSize_ = offset;
  if (offset == data.size()) return;

  std::string where = "saved game: store journal " + path.string() + " at offset " + std::to_string(offset) + ": " + damage;
  if (corrupt) {
    // Copied before the cut below; if the copy fails, the exception leaves the journal as it was.
    auto aside = copyAside(path, data);
    log_.error(where + (beforeEnd ? "; replay stopped there, later records dropped" : "; that last record is dropped") +
               "; the whole journal is kept as " + aside.string());
  } else {
    log_.warning(where + " dropped");
  }
  if (::ftruncate(journalFd_, static_cast<off_t>(offset)) != 0 || ::fdatasync(journalFd_) != 0)
    fail(path, "cannot cut store journal");
}

// Empties the file, writes a new header and syncs it. If the run ends partway, the next start
// finds fewer than 24 bytes and restarts the journal again.
void FileStore::resetJournal(uint64_t generation) {
  auto path = journalPath();
  if (::ftruncate(journalFd_, 0) != 0) fail(path, "cannot empty store journal");
  journalSize_ = 0;
  writeAll(journalFd_, journalHeader(generation), 0, path);
  if (::fdatasync(journalFd_) != 0) fail(path, "cannot sync store journal");
  // Set only after the sync, so a failure leaves 0 here instead of a size that was never reached.
  journalSize_ = kJournalHeaderSize;
  generation_ = generation;
}

bool FileStore::flush() {
  // A broken journal is repaired by compacting even when no entry has changed.
  if (dirty_.empty() && !journalBroken_) return true;
  std::string payload;
  putU32(payload, static_cast<uint32_t>(dirty_.size()));
  // find() is dereferenced unchecked, so each key in dirty_ must still be in the store.
  for (const auto& key : dirty_) putEntry(payload, key, *find(key));
  std::string record;
  record.reserve(kRecordHeaderSize + payload.size());
  putU32(record, static_cast<uint32_t>(payload.size()));
  // At this point record holds just the 4 length bytes, so this is the checksum of the length; the
  // order of these calls defines the layout.
  putU32(record, crc32(record));
  putU32(record, crc32(payload));
  record += payload;

  try {
    bool compactFailed = false;
    // One int under the key "hp" makes a payload of 4 + 1 + 4 + 2 + 4 = 15 bytes and a record of
    // 27, so a new journal grows from 24 to 51.
    if (journalBroken_ || journalSize_ + record.size() > journalLimit_) {
      try {
        compact();
        // The snapshot was built from all entries, the changed ones included, so the prepared
        // record is not needed.
        dirty_.clear();
        recovered();
        return true;
      } catch (const std::exception& e) {
        // The journal still holds everything up to the last flush; append to it.
        if (journalBroken_) throw;
        reportFailure(e.what());
        compactFailed = true;
      }
    }
    appendBatch(record);
    dirty_.clear();
    // After a failed compaction the changes are saved, but the store stays marked as failing until
    // a flush passes without one.
    if (!compactFailed) recovered();
    return true;
  } catch (const std::exception& e) {
    reportFailure(e.what());
    return false;
  }
}

std::vector<std::string> FileStore::unsaved() const {
  // A sorted copy, so the result does not depend on the order in which dirty_ is walked.
  std::vector<std::string> keys(dirty_.begin(), dirty_.end());
  std::sort(keys.begin(), keys.end());
  return keys;
}

void FileStore::appendBatch(const std::string& record) {
  auto path = journalPath();
  // Loading refuses a larger journal and moves it aside, so one must not be written.
  if (journalSize_ + record.size() > kMaxFileBytes)
    throw std::runtime_error(path.string() + ": the journal would grow " + tooLarge(journalSize_ + record.size()));
  try {
    writeAll(journalFd_, record, journalSize_, path);
    if (::fdatasync(journalFd_) != 0) fail(path, "cannot sync store journal");
  } catch (...) {
    // Drop the partial record so the next append starts at a record boundary.
    if (::ftruncate(journalFd_, static_cast<off_t>(journalSize_)) != 0) journalBroken_ = true;
    throw;
  }
  // Advanced only after the sync, so until then the size marks the end of the last complete
  // record.
  journalSize_ += record.size();
}

// Writes all entries to a new snapshot, puts it in place in one step, then restarts the journal. A
// failure before the rename leaves the old snapshot and journal in use.
void FileStore::compact() {
  uint64_t generation = generation_ + 1;
  std::string data(kSnapshotMagic, sizeof kSnapshotMagic);
  putU32(data, kVersion);
  putU64(data, generation);
  putU32(data, static_cast<uint32_t>(size()));
  for (const auto& [k, v] : entries()) putEntry(data, k, v);
  putU32(data, crc32(data));
  auto target = snapshotPath();
  if (data.size() > kMaxFileBytes)
    throw std::runtime_error(target.string() + ": the snapshot would be " + tooLarge(data.size()));

  // Lies in the same folder as the target, because rename() replaces a file in one step only
  // within a filesystem.
  std::filesystem::path temp = target.string() + kTempSuffix;
  ::unlink(temp.c_str());
  try {
    writeNewFile(temp, data);
    if (::rename(temp.c_str(), target.c_str()) != 0) fail(target, "cannot replace store snapshot");
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // From here the snapshot holds every entry and the old journal is stale:
  // until it restarts, flushes must compact.
  generation_ = generation;
  journalBroken_ = true;
  // The new snapshot's name must be durable before the journal is emptied; otherwise a power loss
  // could leave the old snapshot with an empty journal.
  syncFolder(folder_);
  resetJournal(generation);
  journalBroken_ = false;
}

void FileStore::reportFailure(const std::string& what) {
  failure_ = what;
  // Logs only the first of a run of failures, while failure_ always holds the latest reason.
  if (failing_) return;
  failing_ = true;
  log_.error("store write failed, changes kept for the next flush: " + what);
}

// Clears the reason each time but logs only if a failure had been reported, so ordinary flushes
// stay silent.
void FileStore::recovered() {
  failure_.clear();
  if (!failing_) return;
  failing_ = false;
  log_.info("store writes work again: every change so far is saved");
}

}  // namespace engine
