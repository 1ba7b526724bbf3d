/*
 * Turns texts into stored entries and back, using a DES key derived from the password and salt.
 * Both directions get their key from entryKey, which keeps recent keys in one process-wide cache
 * because each derivation repeats the hash hundreds of times. Encryption uses the caller's salt;
 * decryption takes the salt from the entry itself and uses the caller's only for its length.
 */
#include "engine/store/EntryCipher.h"

#include <openssl/crypto.h>

#include <array>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/store/Crypto.h"

namespace engine {

namespace {

using EntryKey = std::array<unsigned char, crypto::kDesKeySize>;

struct CachedKey {
  std::string password;
  std::string salt;
  EntryKey key{};
};

void wipe(CachedKey& entry) {
  OPENSSL_cleanse(entry.password.data(), entry.password.size());
  OPENSSL_cleanse(entry.salt.data(), entry.salt.size());
  OPENSSL_cleanse(entry.key.data(), entry.key.size());
}

// Bounded cache; when full the oldest key gives way.
struct KeyCache {
  // Guards every other member. findKey takes no lock itself, so its callers must hold this one.
  std::mutex mutex;
  std::vector<CachedKey> entries;
  // The slot to overwrite once the cache is full. With a capacity of 16, the 17th key replaces
  // slot 0 and the 18th slot 1.
  size_t next = 0;
  uint64_t derivations = 0;
};

KeyCache& keyCache() {
  static KeyCache cache;
  return cache;
}

bool findKey(KeyCache& cache, std::string_view password, std::string_view salt, EntryKey& key) {
  for (const CachedKey& entry : cache.entries) {
    if (entry.password == password && entry.salt == salt) {
      key = entry.key;
      return true;
    }
  }
  return false;
}

EntryKey entryKey(std::string_view password, std::string_view salt) {
  KeyCache& cache = keyCache();
  EntryKey key{};
  {
    // Released before the derivation, so a slow PBKDF2 run does not hold up threads whose key is
    // already cached.
    std::lock_guard lock(cache.mutex);
    if (findKey(cache, password, salt, key)) return key;
  }
  crypto::Bytes derived = crypto::pbkdf2HmacSha1(crypto::bytesOf(password), crypto::bytesOf(salt),
                                                 kEntryKeyIterations, key.size());
  std::copy(derived.begin(), derived.end(), key.begin());
  OPENSSL_cleanse(derived.data(), derived.size());

  std::lock_guard lock(cache.mutex);
  // Counts each completed run, also one whose result is not stored because another thread cached
  // the same key meanwhile.
  ++cache.derivations;
  EntryKey held{};
  if (findKey(cache, password, salt, held)) return key;  // another thread got there first
  CachedKey entry{std::string(password), std::string(salt), key};
  if (cache.entries.size() < kEntryKeyCacheCapacity) {
    cache.entries.push_back(std::move(entry));
  } else {
    wipe(cache.entries[cache.next]);
    cache.entries[cache.next] = std::move(entry);
    cache.next = (cache.next + 1) % kEntryKeyCacheCapacity;
  }
  return key;
}

// A view into the salt, not a copy. The callers ensure at least 8 bytes; substr would silently
// give fewer, and the DES calls would then throw.
crypto::ByteView ivOf(std::string_view salt) { return crypto::bytesOf(salt.substr(0, crypto::kDesBlockSize)); }

DecryptResult failed(std::string error) { return DecryptResult{false, {}, std::move(error)}; }

}  // namespace

std::string EncryptEntry(std::string_view text, std::string_view password, std::string_view salt) {
  if (salt.size() < kEntryMinSaltBytes) {
    throw std::invalid_argument("entry salt must be at least 8 bytes, it gives the initialisation vector");
  }
  EntryKey key = entryKey(password, salt);
  crypto::Bytes cipher = crypto::desCbcEncrypt(key, ivOf(salt), crypto::bytesOf(text));
  // The salt is stored unencrypted in front of the ciphertext. An 8-byte salt and the text "abc"
  // give 8 + 8 = 16 bytes, hence 24 Base64 characters.
  crypto::Bytes stored(salt.begin(), salt.end());
  stored.insert(stored.end(), cipher.begin(), cipher.end());
  OPENSSL_cleanse(key.data(), key.size());
  return crypto::base64Encode(stored);
}

DecryptResult DecryptEntry(std::string_view stored, std::string_view password, std::string_view salt) {
  if (salt.size() < kEntryMinSaltBytes) {
    return failed("salt is " + std::to_string(salt.size()) + " bytes, at least 8 are needed");
  }
  if (stored.empty()) return failed("entry is empty");
  crypto::BytesResult decoded = crypto::base64Decode(stored);
  if (!decoded.ok) return failed(decoded.error);
  if (decoded.bytes.size() <= salt.size()) {
    return failed("entry is " + std::to_string(decoded.bytes.size()) + " bytes, no ciphertext after the " +
                  std::to_string(salt.size()) + "-byte salt");
  }
  // Points into decoded.bytes, which must stay unchanged while the key and vector are taken from
  // it.
  std::string_view entrySalt(reinterpret_cast<const char*>(decoded.bytes.data()), salt.size());
  crypto::ByteView cipher = crypto::ByteView(decoded.bytes).subspan(salt.size());
  if (cipher.size() % crypto::kDesBlockSize != 0) {
    return failed("ciphertext length " + std::to_string(cipher.size()) + " is not a multiple of 8");
  }
  EntryKey key = entryKey(password, entrySalt);
  crypto::BytesResult plain = crypto::desCbcDecrypt(key, ivOf(entrySalt), cipher);
  OPENSSL_cleanse(key.data(), key.size());
  if (!plain.ok) return failed(plain.error);
  return DecryptResult{true, crypto::utf8ToText(plain.bytes), {}};
}

EntryKeyCacheStats GetEntryKeyCacheStats() {
  KeyCache& cache = keyCache();
  std::lock_guard lock(cache.mutex);
  return EntryKeyCacheStats{cache.entries.size(), cache.derivations};
}

void ClearEntryKeyCache() {
  KeyCache& cache = keyCache();
  std::lock_guard lock(cache.mutex);
  for (CachedKey& entry : cache.entries) wipe(entry);
  cache.entries.clear();
  // The emptied vector refills from the front, so slot 0 holds the oldest key again when it is
  // next full.
  cache.next = 0;
  cache.derivations = 0;
}

}  // namespace engine
