/*
 * Recognises enciphered keys in a plain store and finds their plain names by trial decryption. The
 * shape test comes first because it needs no key derivation; a key that passes is deciphered,
 * enciphered again and compared. Both the match count and the message text rest on that round
 * trip.
 */
#include "engine/store/EncryptedEntries.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/Crypto.h"
#include "engine/store/EntryCipher.h"
#include "engine/store/PlainStore.h"

namespace engine {

bool looksEnciphered(std::string_view storedKey) {
  // 16 bytes take 24 Base64 characters, so anything shorter skips decoding.
  if (storedKey.size() < 24 || storedKey.size() % 4 != 0) return false;
  crypto::BytesResult decoded = crypto::base64Decode(storedKey);
  return decoded.ok && decoded.bytes.size() >= kEntryMinSaltBytes + 8;
}

std::string plainKeyOf(std::string_view storedKey, std::string_view password, std::string_view salt) {
  if (salt.size() < kEntryMinSaltBytes || !looksEnciphered(storedKey)) return "";
  DecryptResult plain = DecryptEntry(storedKey, password, salt);
  if (!plain.ok || plain.text.empty()) return "";
  // DecryptEntry uses the salt inside the entry, so a key written with another salt of the same
  // length also deciphers; enciphering it again with the configured salt exposes the difference.
  return EncryptEntry(plain.text, password, salt) == storedKey ? plain.text : "";
}

CipherMatch matchCipher(const PlainStore& store, std::string_view password, std::string_view salt) {
  CipherMatch m;
  for (const std::string& key : store.keys()) {
    if (!looksEnciphered(key) || !store.hasKey(key) || store.getString(key).empty()) continue;
    ++m.encrypted;
    if (!plainKeyOf(key, password, salt).empty()) {
      ++m.matching;
      // One match settles mismatch(), so encrypted counts only the entries seen up to here.
      break;
    }
  }
  return m;
}

std::string describeStoredKey(std::string_view storedKey, std::string_view password, std::string_view salt) {
  auto quoted = [](std::string_view key) {
    std::string out = "\"";
    // The unsigned type keeps bytes from 0x80 up positive, so they print as two hex digits.
    for (unsigned char c : cutForMessage(key, 80)) {
      if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
        out += static_cast<char>(c);
      } else {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      }
    }
    return out + "\"";
  };
  if (!looksEnciphered(storedKey)) return quoted(storedKey);
  std::string plain = plainKeyOf(storedKey, password, salt);
  return plain.empty() ? std::string("an encrypted entry") : quoted(plain) + " (encrypted)";
}

}  // namespace engine
