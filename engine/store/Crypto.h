#pragma once
// Cryptographic primitives of the encrypted store: PBKDF2-HMAC-SHA1, DES-CBC
// with PKCS#7 padding, strict Base64 and lenient UTF-8 reading.
//
// DES runs in a private OpenSSL library context with the "legacy" and
// "default" providers loaded. Where the legacy provider cannot be loaded the
// low-level DES routines of libcrypto are used instead; both give the same
// bytes. PBKDF2 always comes from the default provider of that context.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<unsigned char>;
using ByteView = std::span<const unsigned char>;

// The bytes of a text, without copying.
ByteView bytesOf(std::string_view text);

// Bytes, or a failure with a readable reason.
struct BytesResult {
  bool ok = false;
  Bytes bytes;
  std::string error;
};

// PBKDF2 with HMAC-SHA1. Throws std::invalid_argument when iterations < 1 or
// length is 0, std::runtime_error when OpenSSL fails.
Bytes pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length);

inline constexpr size_t kDesBlockSize = 8;
inline constexpr size_t kDesKeySize = 8;

enum class DesBackend { LegacyProvider, LowLevel };
const char* toString(DesBackend backend);

// The backend of the DES calls that name none: the legacy provider when it
// loaded, else the low-level routines.
DesBackend desBackend();
bool legacyProviderAvailable();

// DES-CBC with PKCS#7 padding. Key and IV must be 8 bytes each, else
// std::invalid_argument. Encryption always pads (an empty text gives one block).
Bytes desCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext);
// Fails cleanly (ok = false) when the ciphertext is not a non-zero multiple of
// 8 bytes or its padding is not 1..8 equal bytes.
BytesResult desCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext);

// The same on a chosen backend; LegacyProvider throws std::runtime_error when
// that provider is not available.
Bytes desCbcEncrypt(DesBackend backend, ByteView key, ByteView iv, ByteView plaintext);
BytesResult desCbcDecrypt(DesBackend backend, ByteView key, ByteView iv, ByteView ciphertext);

// Standard alphabet with '=' padding.
std::string base64Encode(ByteView bytes);
// Strict: the length must be a multiple of 4, only the standard alphabet, at
// most two '=' and only at the end, and the unused bits of the last symbol
// zero. Whitespace and any other character are rejected.
BytesResult base64Decode(std::string_view text);

// UTF-8 bytes as text: one leading byte-order mark (EF BB BF) is dropped and
// every ill-formed sequence (stray continuation, truncated, overlong,
// surrogate, above U+10FFFF) becomes U+FFFD, one per maximal invalid subpart.
std::string utf8ToText(ByteView bytes);

}  // namespace engine::crypto
