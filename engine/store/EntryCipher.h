#pragma once
// Entry encoding of the encrypted store.
//
// A stored entry is Base64(S || DES-CBC(key, iv = S[0..8), UTF-8 text)) with
// PKCS#7 padding, S the UTF-8 bytes of the salt and key the first 8 bytes of
// PBKDF2-HMAC-SHA1(password, S, 555 iterations). Given fixed password and salt
// the encoding is deterministic, so an encoded key name finds its entry again.
//
// Derived keys are cached by (password, salt bytes), bounded and thread-safe.
// Error texts never contain the password, the salt or a key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kEntryKeyIterations = 555;
// The salt's first 8 bytes are the initialisation vector, so no shorter salt works.
inline constexpr size_t kEntryMinSaltBytes = 8;

struct DecryptResult {
  bool ok = false;
  std::string text;   // the plaintext when ok
  std::string error;  // why the entry could not be deciphered when not ok
};

// The stored form of a text, whose bytes are taken as UTF-8 as they are (bytes
// that are not well-formed UTF-8 read back as U+FFFD). Throws std::invalid_argument when the salt is
// shorter than 8 bytes (it could not give an initialisation vector).
std::string EncryptEntry(std::string_view text, std::string_view password, std::string_view salt);

// The text of a stored entry. The entry's own salt is its first |salt| decoded
// bytes (|salt| = byte length of the configured salt); what follows is the
// ciphertext. A leading byte-order mark of the plaintext is dropped and
// ill-formed UTF-8 reads as U+FFFD. Fails (ok = false, error set) when the
// entry is not Base64, holds no ciphertext after the salt, the ciphertext is
// not a non-zero multiple of 8 bytes, its padding is bad, or the configured
// salt is shorter than 8 bytes.
DecryptResult DecryptEntry(std::string_view stored, std::string_view password, std::string_view salt);

// Key cache of the two calls above.
inline constexpr size_t kEntryKeyCacheCapacity = 16;
struct EntryKeyCacheStats {
  size_t entries = 0;        // keys held now (at most kEntryKeyCacheCapacity)
  uint64_t derivations = 0;  // PBKDF2 runs since start or the last clear
};
EntryKeyCacheStats GetEntryKeyCacheStats();
// Forgets (and wipes) every cached key.
void ClearEntryKeyCache();

}  // namespace engine
