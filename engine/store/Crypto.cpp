/*
 * Derives keys with PBKDF2, runs padded DES-CBC on one of two backends, and converts between
 * bytes, Base64 and text. The OpenSSL objects are fetched once into a shared context that is only
 * read afterwards. The DES calls check key and IV sizes, handle the PKCS#7 padding themselves and
 * hand whole blocks to the chosen backend, so both backends see the same input. Wrong arguments
 * and OpenSSL failures throw, while malformed ciphertext or Base64 comes back as a BytesResult
 * with ok = false.
 */
#include "engine/store/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/provider.h>

// The low-level DES routines are deprecated in OpenSSL 3 but remain the only
// way to run DES when the legacy provider is missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/des.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine::crypto {

namespace {

// A private library context, so nothing else in the process changes which
// providers serve us. Built once, on first use.
struct OpenSslContext {
  OSSL_LIB_CTX* lib = nullptr;
  OSSL_PROVIDER* defaultProvider = nullptr;
  OSSL_PROVIDER* legacyProvider = nullptr;
  EVP_KDF* pbkdf2 = nullptr;
  // Stays null when the legacy provider or the cipher is missing; that null is what makes
  // desBackend() choose the low-level routines.
  EVP_CIPHER* desCbc = nullptr;

  OpenSslContext() {
    lib = OSSL_LIB_CTX_new();
    if (lib != nullptr) {
      // Loading any provider explicitly turns off OpenSSL's automatic fallback to the default one,
      // so it has to be loaded by name beside the legacy one or PBKDF2 would not be found.
      defaultProvider = OSSL_PROVIDER_load(lib, "default");
      legacyProvider = OSSL_PROVIDER_load(lib, "legacy");
      pbkdf2 = EVP_KDF_fetch(lib, "PBKDF2", nullptr);
      if (legacyProvider != nullptr) desCbc = EVP_CIPHER_fetch(lib, "DES-CBC", nullptr);
    }
    // A provider that failed to load leaves errors queued; they are expected.
    ERR_clear_error();
  }
  ~OpenSslContext() {
    // The fetched algorithms belong to the providers, so they are released first, then the
    // providers, and the library context last.
    EVP_CIPHER_free(desCbc);
    EVP_KDF_free(pbkdf2);
    if (legacyProvider != nullptr) OSSL_PROVIDER_unload(legacyProvider);
    if (defaultProvider != nullptr) OSSL_PROVIDER_unload(defaultProvider);
    OSSL_LIB_CTX_free(lib);
  }
  OpenSslContext(const OpenSslContext&) = delete;
  OpenSslContext& operator=(const OpenSslContext&) = delete;
};

const OpenSslContext& context() {
  // The language makes the first call build this exactly once even when threads race for it.
  static const OpenSslContext instance;
  return instance;
}

// OpenSSL wants a non-null pointer even for empty buffers.
void* paramData(ByteView bytes) {
  static unsigned char empty = 0;
  return bytes.empty() ? &empty : const_cast<unsigned char*>(bytes.data());
}

// Both backends read exactly 8 bytes through the raw pointers, so a shorter key or vector has to
// be stopped here, before either is called.
void checkKeyAndIv(ByteView key, ByteView iv) {
  if (key.size() != kDesKeySize) throw std::invalid_argument("DES key must be 8 bytes");
  if (iv.size() != kDesBlockSize) throw std::invalid_argument("DES initialisation vector must be 8 bytes");
}

// Raw CBC over whole blocks, no padding.
Bytes cbcProvider(bool encrypt, ByteView key, ByteView iv, ByteView data) {
  const EVP_CIPHER* cipher = context().desCbc;
  if (cipher == nullptr) throw std::runtime_error("the OpenSSL legacy provider is not available");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
  // EVP_CipherUpdate may need room for one block more than its input; the surplus is cut off at
  // the end.
  Bytes out(data.size() + kDesBlockSize);
  size_t done = 0;
  bool good = ctx != nullptr &&
              EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1;
  // Whole blocks in chunks that fit OpenSSL's int lengths.
  constexpr size_t kChunk = size_t{1} << 20;
  for (size_t at = 0; good && at < data.size(); at += kChunk) {
    int written = 0;
    int length = static_cast<int>(std::min(kChunk, data.size() - at));
    good = EVP_CipherUpdate(ctx.get(), out.data() + done, &written, data.data() + at, length) == 1;
    done += static_cast<size_t>(written);
  }
  int finalWritten = 0;
  // With padding off this adds no bytes, but it fails if the input was not a whole number of
  // blocks.
  good = good && EVP_CipherFinal_ex(ctx.get(), out.data() + done, &finalWritten) == 1;
  if (!good) {
    ERR_clear_error();
    throw std::runtime_error("DES-CBC failed in OpenSSL");
  }
  out.resize(done + static_cast<size_t>(finalWritten));
  return out;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Takes whole blocks only: DES_ncbc_encrypt would write a full block for a partial last one,
// beyond the end of out. The callers pad or check the length first.
Bytes cbcLowLevel(bool encrypt, ByteView key, ByteView iv, ByteView data) {
  DES_cblock keyBlock;
  // A local copy is needed because DES_ncbc_encrypt overwrites the vector with the chaining value
  // for a following call.
  DES_cblock ivBlock;
  std::memcpy(keyBlock, key.data(), kDesKeySize);
  std::memcpy(ivBlock, iv.data(), kDesBlockSize);
  DES_key_schedule schedule;
  // The unchecked variant accepts any 8 bytes. The checked one refuses keys with wrong parity
  // bits, which keys derived by PBKDF2 usually have.
  DES_set_key_unchecked(&keyBlock, &schedule);
  Bytes out(data.size());
  if (!data.empty()) {
    DES_ncbc_encrypt(data.data(), out.data(), static_cast<long>(data.size()), &schedule, &ivBlock,
                     encrypt ? DES_ENCRYPT : DES_DECRYPT);
  }
  OPENSSL_cleanse(&schedule, sizeof schedule);
  OPENSSL_cleanse(keyBlock, sizeof keyBlock);
  return out;
}
#pragma GCC diagnostic pop

Bytes cbc(DesBackend backend, bool encrypt, ByteView key, ByteView iv, ByteView data) {
  return backend == DesBackend::LegacyProvider ? cbcProvider(encrypt, key, iv, data)
                                               : cbcLowLevel(encrypt, key, iv, data);
}

BytesResult failure(std::string error) { return BytesResult{false, {}, std::move(error)}; }

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reverse of the alphabet, indexed by byte value: 'A' gives 0, '/' gives 63 and a byte outside the
// alphabet gives -1, which base64Decode tests as v < 0.
constexpr std::array<signed char, 256> base64Values() {
  std::array<signed char, 256> values{};
  for (auto& v : values) v = -1;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<signed char>(i);
  return values;
}

void appendReplacement(std::string& out) { out += "\xEF\xBF\xBD"; }

}  // namespace

// Only a view: the text must outlive every use of the result.
ByteView bytesOf(std::string_view text) {
  return ByteView(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

Bytes pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length) {
  if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
  if (length == 0) throw std::invalid_argument("PBKDF2 output length must not be 0");
  const EVP_KDF* kdf = context().pbkdf2;
  if (kdf == nullptr) throw std::runtime_error("PBKDF2 is not available in OpenSSL");
  std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> ctx(EVP_KDF_CTX_new(const_cast<EVP_KDF*>(kdf)),
                                                                 &EVP_KDF_CTX_free);
  char digest[] = "SHA1";
  // The parameter array stores pointers to iter, digest and pkcs5, so these locals must stay alive
  // and unchanged until the derivation has run.
  unsigned int iter = static_cast<unsigned int>(iterations);
  int pkcs5 = 1;  // plain PKCS#5: no minimum salt, key or iteration sizes
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, paramData(password), password.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, paramData(salt), salt.size()),
      OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iter),
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
      OSSL_PARAM_construct_end(),
  };
  Bytes out(length);
  if (ctx == nullptr || EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
    ERR_clear_error();
    throw std::runtime_error("PBKDF2 failed in OpenSSL");
  }
  return out;
}

const char* toString(DesBackend backend) {
  return backend == DesBackend::LegacyProvider ? "OpenSSL legacy provider" : "low-level DES routines";
}

// Tests the fetched cipher rather than the provider, so a provider that loaded without offering
// DES-CBC also counts as not available.
bool legacyProviderAvailable() { return context().desCbc != nullptr; }

DesBackend desBackend() { return legacyProviderAvailable() ? DesBackend::LegacyProvider : DesBackend::LowLevel; }

Bytes desCbcEncrypt(DesBackend backend, ByteView key, ByteView iv, ByteView plaintext) {
  checkKeyAndIv(key, iv);
  // Between 1 and 8, never 0: 5 bytes get three bytes of value 3, while 8 bytes get a whole block
  // of 8s. That is how decryption can always read the pad length from the last byte.
  size_t pad = kDesBlockSize - plaintext.size() % kDesBlockSize;
  Bytes padded(plaintext.begin(), plaintext.end());
  padded.insert(padded.end(), pad, static_cast<unsigned char>(pad));
  Bytes out = cbc(backend, true, key, iv, padded);
  // The padded copy holds the plaintext, so it is overwritten before its memory is released.
  OPENSSL_cleanse(padded.data(), padded.size());
  return out;
}

BytesResult desCbcDecrypt(DesBackend backend, ByteView key, ByteView iv, ByteView ciphertext) {
  checkKeyAndIv(key, iv);
  // The check for empty input also guarantees that plain.back() below has a byte to read.
  if (ciphertext.empty() || ciphertext.size() % kDesBlockSize != 0) {
    return failure("ciphertext length " + std::to_string(ciphertext.size()) +
                   " is not a non-zero multiple of 8");
  }
  Bytes plain = cbc(backend, false, key, iv, ciphertext);
  size_t pad = plain.back();
  bool padOk = pad >= 1 && pad <= kDesBlockSize;
  // Compares the last pad bytes from the end backwards. An ending of 03 03 03 passes and loses
  // three bytes; 02 03 03 fails at the third step.
  for (size_t i = 0; padOk && i < pad; ++i) padOk = plain[plain.size() - 1 - i] == pad;
  if (!padOk) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return failure("padding is invalid");
  }
  plain.resize(plain.size() - pad);
  return BytesResult{true, std::move(plain), {}};
}

Bytes desCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext) {
  return desCbcEncrypt(desBackend(), key, iv, plaintext);
}

BytesResult desCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext) {
  return desCbcDecrypt(desBackend(), key, iv, ciphertext);
}

std::string base64Encode(ByteView bytes) {
  std::string out;
  // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes become one 24-bit number that is read as four 6-bit indexes. "Man" is 0x4D616E,
    // giving 19, 22, 5 and 46, so "TWFu".
    unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8 | bytes[i + 2];
    out += kBase64Alphabet[v >> 18];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += kBase64Alphabet[(v >> 6) & 63];
    out += kBase64Alphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes remain and the missing ones count as zero. "M" alone gives 0x4D0000,
    // indexes 19 and 16, so "TQ==".
    unsigned v = unsigned(bytes[i]) << 16 | (rest == 2 ? unsigned(bytes[i + 1]) << 8 : 0u);
    out += kBase64Alphabet[v >> 18];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

BytesResult base64Decode(std::string_view text) {
  static constexpr std::array<signed char, 256> kValues = base64Values();
  if (text.size() % 4 != 0) {
    return failure("not Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  // Padding: up to two '=' closing the last group.
  size_t padding = 0;
  // Only the last two characters count as padding. An '=' further forward stays among the symbols
  // and is reported below as misplaced, as in "====", which fails at offset 0.
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  size_t symbols = text.size() - padding;
  std::array<unsigned, 4> group{};
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < symbols; ++i) {
    signed char v = kValues[static_cast<unsigned char>(text[i])];
    if (v < 0) {
      return failure(std::string("not Base64: ") + (text[i] == '=' ? "misplaced padding" : "invalid character") +
                     " at offset " + std::to_string(i));
    }
    group[i % 4] = static_cast<unsigned>(v);
    if (i % 4 == 3) {
      unsigned w = group[0] << 18 | group[1] << 12 | group[2] << 6 | group[3];
      out.push_back(static_cast<unsigned char>(w >> 16));
      out.push_back(static_cast<unsigned char>(w >> 8));
      out.push_back(static_cast<unsigned char>(w));
    }
  }
  if (padding > 0) {
    // The last group holds 2 or 3 symbols; the bits past the final byte must be 0.
    unsigned w = group[0] << 18 | group[1] << 12 | (padding == 1 ? group[2] << 6 : 0u);
    // With two '=' only the top 8 bits of w are data, with one '=' the top 16. "TR==" gives w =
    // 0x4D1000, whose low 16 bits are not zero, so it is refused; otherwise "TQ==" and "TR=="
    // would both decode to "M".
    unsigned unused = padding == 1 ? (w & 0xFF) : (w & 0xFFFF);
    if (unused != 0) {
      return failure("not Base64: bits after the last byte are not zero at offset " + std::to_string(symbols - 1));
    }
    out.push_back(static_cast<unsigned char>(w >> 16));
    if (padding == 1) out.push_back(static_cast<unsigned char>(w >> 8));
  }
  return BytesResult{true, std::move(out), {}};
}

std::string utf8ToText(ByteView bytes) {
  size_t i = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) i = 3;
  std::string out;
  out.reserve(bytes.size() - i);
  while (i < bytes.size()) {
    unsigned char lead = bytes[i];
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // Continuation count and the range allowed for the second byte, which is
    // what rules out overlong forms, surrogates and values above U+10FFFF.
    size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    }
    size_t got = 0;
    if (need > 0) {
      // Stops at the end of the input or at the first byte that does not fit, so got counts only
      // the continuation bytes that belong to this lead.
      while (got < need && i + 1 + got < bytes.size()) {
        unsigned char c = bytes[i + 1 + got];
        bool inRange = got == 0 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!inRange) break;
        ++got;
      }
    }
    if (need > 0 && got == need) {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), need + 1);
    } else {
      appendReplacement(out);
    }
    // Skips the lead and the accepted continuations but not the offending byte, which is examined
    // again as a possible lead. E2 82 41 becomes one U+FFFD and "A"; ED A0 80 becomes three, since
    // A0 is refused after ED.
    i += 1 + got;
  }
  return out;
}

}  // namespace engine::crypto
