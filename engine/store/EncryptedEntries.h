#pragma once
// What the plain store tells about the encrypted store kept inside it (see
// EntryCipher.h): which entries are enciphered, whether they were written
// with the configured password and salt, and the plain name behind a stored
// key, so that nothing shown to a person holds the stored form (which
// carries the salt in Base64).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class PlainStore;

// A stored key that has the shape of an enciphered one: strict Base64 of at
// least 16 bytes (a salt of 8 or more and one 8-byte block).
bool looksEnciphered(std::string_view storedKey);

// The plain key name when storedKey is a key enciphered with this password
// and salt (deciphering it and enciphering the result again gives it back),
// else "".
std::string plainKeyOf(std::string_view storedKey, std::string_view password, std::string_view salt);

struct CipherMatch {
  size_t encrypted = 0;  // entries with an enciphered key and a text value
  size_t matching = 0;   // of them, enciphered with the configured pair
  // True when the store holds encrypted entries and none of them was written
  // with the configured password and salt: opening the game with them would
  // read an empty party and write a second, mixed one beside the first.
  bool mismatch() const { return encrypted > 0 && matching == 0; }
};
// Looks at the entries until one matches.
CipherMatch matchCipher(const PlainStore& store, std::string_view password, std::string_view salt);

// A stored key as a message may name it: a plain key in quotes (bytes that
// are not printable escaped, a long one cut), an enciphered one as its plain
// key in quotes followed by " (encrypted)", or for an enciphered key of
// another password or salt only "an encrypted entry".
std::string describeStoredKey(std::string_view storedKey, std::string_view password, std::string_view salt);

}  // namespace engine
