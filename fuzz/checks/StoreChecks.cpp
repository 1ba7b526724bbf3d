// The saved state: the file store opened from whatever snapshot and journal
// bytes, the entry cipher on arbitrary stored text, and the encrypted store
// reading whatever the plain store holds.
#include <bit>
#include <map>
#include <tuple>

#include "creatures/EncryptedPrefs.h"
#include "engine/store/EntryCipher.h"
#include "engine/store/FileStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "fuzz/checks/FuzzCheck.h"

namespace fuzz {

namespace {

// ---- file store -------------------------------------------------------------

// What a store holds, each key read as every type (the store does not say
// which type a key holds).
using Contents = std::map<std::string, std::tuple<int32_t, uint32_t, std::string>>;

Contents contentsOf(const engine::PlainStore& s) {
  Contents c;
  for (const auto& k : s.keys()) c[k] = {s.getInt(k), std::bit_cast<uint32_t>(s.getFloat(k)), s.getString(k)};
  return c;
}

uint32_t crc32(std::string_view data) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

uint32_t getU32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

void setU32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// Rewrites the checksums the store's files carry, so that the fuzzer's
// changes reach the readers behind them. Layouts as in engine/store/FileStore.cpp:
// the snapshot ends with the checksum of all before it; the journal's
// 24-byte header ends with its own, and each record is length, checksum of
// the length, checksum of the payload, payload.
void fixSnapshot(std::string& s) {
  if (s.size() >= 4) setU32(s, s.size() - 4, crc32(std::string_view(s).substr(0, s.size() - 4)));
}

void fixJournal(std::string& j) {
  constexpr size_t kHeader = 24, kRecordHeader = 12;
  if (j.size() < kHeader) return;
  setU32(j, kHeader - 4, crc32(std::string_view(j).substr(0, kHeader - 4)));
  for (size_t at = kHeader; at + kRecordHeader <= j.size();) {
    uint32_t length = getU32(j, at);
    setU32(j, at + 4, crc32(std::string_view(j).substr(at, 4)));
    if (length > j.size() - at - kRecordHeader) break;
    setU32(j, at + 8, crc32(std::string_view(j).substr(at + kRecordHeader, length)));
    at += kRecordHeader + length;
  }
}

size_t asideFiles(const std::filesystem::path& folder) {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
  return n;
}

std::string problems(const engine::Log& log) {
  std::string out;
  for (const auto& l : log.lines())
    if (l.level != engine::LogLevel::Info) out += std::string(engine::toString(l.level)) + ": " + l.text + "\n";
  return out;
}

// ---- text -------------------------------------------------------------------

bool wellFormedUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    uint32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The built-in password and salt, as the encrypted store uses them.
const std::string kPassword = std::get<std::string>(engine::Settings::defaults().at("storePassword"));
const std::string kSalt = std::get<std::string>(engine::Settings::defaults().at("storeSalt"));

}  // namespace

// Input: a mode byte, then the snapshot and the journal separated by the
// separator line. Mode bit 0: no snapshot file; bit 1: no journal file;
// bit 2: checksums rewritten to match.
void checkFileStore(std::string_view input) {
  if (input.empty()) return;
  const unsigned mode = static_cast<unsigned char>(input[0]);
  auto parts = splitParts(input.substr(1), 2);
  std::string snapshot(parts[0]);
  std::string journal(parts.size() > 1 ? parts[1] : std::string_view());
  if (mode & 4) {
    fixSnapshot(snapshot);
    fixJournal(journal);
  }
  const auto folder = freshFolder("store");
  if (!(mode & 1)) writeFile(folder / engine::FileStore::kSnapshotName, snapshot);
  if (!(mode & 2)) writeFile(folder / engine::FileStore::kJournalName, journal);

  // A small journal bound, so the sets below also compact.
  constexpr size_t kJournalLimit = 512;
  Contents opened;
  {
    engine::Log log;
    engine::FileStore store(folder, log, kJournalLimit);
    opened = contentsOf(store);
    // The store opened from damaged files goes on working.
    for (int i = 0; i < 3; ++i) {
      store.setInt("fuzz-int", i);
      store.setString("fuzz-text-" + std::to_string(i), std::string(100, 'x'));
      store.setFloat("fuzz-float", 0.5f * i);
      store.flush();
    }
    expect(store.pending() == 0, "flushes left sets pending: " + problems(log));
    opened = contentsOf(store);
  }
  const size_t aside = asideFiles(folder);
  engine::Log log;
  engine::FileStore reopened(folder, log, kJournalLimit);
  expect(log.count(engine::LogLevel::Error) == 0 && log.count(engine::LogLevel::Warning) == 0,
         "a store written after opening damaged files does not reopen cleanly: " + problems(log));
  expect(contentsOf(reopened) == opened, "the reopened store does not hold what was flushed");
  expect(asideFiles(folder) == aside, "reopening moved more files aside");
}

// Input: a mode byte choosing the configured salt, then the stored text.
void checkDecryptEntry(std::string_view input) {
  if (input.empty()) return;
  const std::string salts[] = {kSalt, "short!!", "exactly8", "\xC3\xA9t\xC3\xA9 salt \xF0\x9F\x90\x89"};
  const std::string& salt = salts[static_cast<unsigned char>(input[0]) % 4];
  const std::string_view stored = input.substr(1);

  engine::DecryptResult r = engine::DecryptEntry(stored, kPassword, salt);
  if (salt.size() < engine::kEntryMinSaltBytes) {
    expect(!r.ok && !r.error.empty(), "a salt shorter than 8 bytes deciphered an entry");
    return;
  }
  if (!r.ok) {
    expect(!r.error.empty(), "a refused entry gives no reason");
    expect(r.error.find(kPassword) == std::string::npos, "an error holds the password");
  } else {
    expect(wellFormedUtf8(r.text), "a deciphered entry is not well-formed UTF-8");
    if (r.text.substr(0, 3) != kBom) {
      engine::DecryptResult again = engine::DecryptEntry(engine::EncryptEntry(r.text, kPassword, salt), kPassword, salt);
      expect(again.ok && again.text == r.text, "a deciphered text does not survive enciphering again");
    }
  }
  // The same bytes as a text to keep: they read back as well-formed UTF-8,
  // exactly when they are well-formed and start with no byte-order mark.
  engine::DecryptResult back = engine::DecryptEntry(engine::EncryptEntry(stored, kPassword, salt), kPassword, salt);
  expect(back.ok, "an enciphered text does not decipher: " + back.error);
  expect(wellFormedUtf8(back.text), "an enciphered text reads back as ill-formed UTF-8");
  if (wellFormedUtf8(stored) && stored.substr(0, 3) != kBom)
    expect(back.text == stored, "a well-formed text does not read back as it was");
  expect(engine::GetEntryKeyCacheStats().entries <= engine::kEntryKeyCacheCapacity, "the key cache outgrew its bound");
}

// Input: the stored text of the entry "Slot1Level", then (after the
// separator) a text that is enciphered properly and stored as "Slot2Level".
void checkEncryptedStore(std::string_view input) {
  auto parts = splitParts(input, 2);
  const std::string raw(parts[0]);
  const std::string plain(parts.size() > 1 ? parts[1] : std::string_view());
  // One world for every input: making one costs far more than the check. It
  // is never destroyed: at exit the thread's list of live worlds goes first.
  static engine::World& world = [] () -> engine::World& {
    engine::WorldOptions o;
    o.store = std::make_unique<engine::MemoryStore>();
    return *new engine::World(std::move(o));
  }();
  world.frame();  // makes it the current world again
  world.log().clear();
  auto& store = world.prefs();
  store.setString(engine::EncryptEntry("Slot1Level", kPassword, kSalt), raw);
  store.setString(engine::EncryptEntry("Slot2Level", kPassword, kSalt), engine::EncryptEntry(plain, kPassword, kSalt));
  // The raw text also stands as a plain entry and as a key of its own (unless
  // it is that plain entry's name).
  store.setString("Slot3Level", raw);
  if (raw != "Slot3Level") store.setInt(raw, 7);

  const engine::DecryptResult r = engine::DecryptEntry(raw, kPassword, kSalt);
  const std::string text = EncryptedPrefs::GetString("Slot1Level");
  expect(text == (r.ok ? r.text : raw), "a text get returns neither the deciphered nor the stored text");
  const int32_t i = EncryptedPrefs::GetInt("Slot1Level");
  expect(i == (r.ok ? engine::parseInt(r.text).value_or(0) : 0), "a number get of an entry is wrong");
  const float f = EncryptedPrefs::GetFloat("Slot1Level");
  const float want = r.ok ? engine::parseFloat(r.text).value_or(0.0f) : 0.0f;
  expect(std::bit_cast<uint32_t>(f) == std::bit_cast<uint32_t>(want), "a float get of an entry is wrong");

  const std::string kept = EncryptedPrefs::GetString("Slot2Level");
  expect(wellFormedUtf8(kept), "a kept text reads back as ill-formed UTF-8");
  if (wellFormedUtf8(plain) && plain.substr(0, 3) != kBom) expect(kept == plain, "a kept text changed");
  if (auto n = engine::parseInt(plain)) expect(EncryptedPrefs::GetInt("Slot2Level") == *n, "a kept number changed");
  (void)EncryptedPrefs::GetFloat("Slot2Level");

  // Entries written through the encrypted store read back whatever else the store holds.
  EncryptedPrefs::SetString("Slot3Level", plain);
  EncryptedPrefs::SetInt("Slot4Level", i);
  expect(EncryptedPrefs::GetInt("Slot4Level") == i, "a number written does not read back");
  expect(store.getString("Slot3Level") == raw, "an encrypted set overwrote a plain entry of the same name");
  for (const auto& line : world.log().lines())
    expect(line.level != engine::LogLevel::Error, "the encrypted store logged an error: " + line.text);
}

}  // namespace fuzz
