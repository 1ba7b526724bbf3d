#pragma once
// The plain store persisted in a data folder: a snapshot of the whole map plus
// an append-only journal. Each flush with changes appends one checksummed
// batch record holding that frame's sets and syncs the journal once; when the
// journal outgrows its bound the whole map is written to a new snapshot
// (temporary file, sync, rename, directory sync) and the journal restarts.
// Snapshot and journal carry a generation, so a journal older than the
// snapshot (a crash between rename and restart) is recognised and skipped.
//
// Opening replays the journal over the snapshot. A torn or corrupt last
// record is dropped (it is the frame a crash interrupted); a corrupt record
// before the end stops the replay, is logged with file and offset, and the
// journal is copied aside before it is cut. An unreadable snapshot is moved
// aside under a fresh name and the store starts from the journal. A snapshot
// or journal larger than kMaxFileBytes is not a store file: it is not read
// but moved aside the same way, and the store never writes one that large.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/store/PlainStore.h"

namespace engine {

class FileStore final : public PlainStore {
 public:
  static constexpr size_t kDefaultJournalLimit = size_t(1) << 20;
  // Far beyond any real save (a few hundred entries of short texts).
  static constexpr size_t kMaxFileBytes = size_t(64) << 20;
  static constexpr const char* kSnapshotName = "store.snapshot";
  static constexpr const char* kJournalName = "store.journal";

  // Creates the folder if missing. Throws std::runtime_error naming the path
  // when the folder cannot be made or written, or is in use by another store.
  FileStore(std::filesystem::path folder, Log& log, size_t journalLimit = kDefaultJournalLimit);
  ~FileStore() override;  // flushes

  // Writes the sets made since the last flush; a failed write is logged and
  // kept pending for the next flush.
  bool flush() override;
  std::vector<std::string> unsaved() const override;
  std::string writeFailure() const override { return failure_; }

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path snapshotPath() const { return folder_ / kSnapshotName; }
  std::filesystem::path journalPath() const { return folder_ / kJournalName; }
  // Number of pending (unflushed) keys.
  size_t pending() const { return dirty_.size(); }

 protected:
  void changed(const std::string& key) override { dirty_.insert(key); }

 private:
  // The snapshot's generation, or nothing when it is missing or unreadable.
  std::optional<uint64_t> loadSnapshot();
  void loadJournal(uint64_t snapshotGeneration, bool snapshotLoaded);
  // Moves the journal aside and opens a fresh one in its place.
  std::filesystem::path replaceJournal();
  void resetJournal(uint64_t generation);
  void appendBatch(const std::string& record);
  void compact();
  void reportFailure(const std::string& what);
  void recovered();

  std::filesystem::path folder_;
  Log& log_;
  size_t journalLimit_;
  int journalFd_ = -1;
  size_t journalSize_ = 0;       // end of the last good record
  uint64_t generation_ = 0;      // of the current snapshot and journal
  bool journalBroken_ = false;   // a restart failed: the next flush compacts
  bool failing_ = false;         // a failure was logged and not yet recovered
  std::string failure_;          // why the last flush failed
  std::unordered_set<std::string> dirty_;
};

}  // namespace engine
