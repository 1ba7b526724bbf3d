#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/Crypto.h"
#include "engine/store/EntryCipher.h"

namespace {

using engine::DecryptEntry;
using engine::DecryptResult;
using engine::EncryptEntry;
using namespace engine::crypto;

// Test values only; the game's own password and salt are set elsewhere.
constexpr std::string_view kPassword = "quorvet-test";
constexpr std::string_view kSalt = "0123456789";

Bytes hex(std::string_view digits) {
  Bytes out;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<unsigned char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

Bytes bytes(std::string_view text) {
  ByteView view = bytesOf(text);
  return Bytes(view.begin(), view.end());
}

std::string textOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(Pbkdf2, MatchesKnownAnswers) {
  // RFC 6070 case 1, and
  // openssl kdf -keylen 20 -kdfopt digest:SHA1 -kdfopt pass:password -kdfopt salt:salt -kdfopt iter:1 PBKDF2
  EXPECT_EQ(pbkdf2HmacSha1(bytesOf("password"), bytesOf("salt"), 1, 20),
            hex("0c60c80f961f0e71f3a9b524af6012062fe037a6"));
  // openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:quorvet-test -kdfopt salt:0123456789 -kdfopt iter:555 PBKDF2
  EXPECT_EQ(pbkdf2HmacSha1(bytesOf(kPassword), bytesOf(kSalt), 555, 8), hex("d49eaf5f0307d636"));
  // openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass: -kdfopt salt:0123456789 -kdfopt iter:555 PBKDF2
  EXPECT_EQ(pbkdf2HmacSha1(bytesOf(""), bytesOf(kSalt), 555, 8), hex("e44d23a34f0e759e"));
  EXPECT_THROW(pbkdf2HmacSha1(bytesOf(kPassword), bytesOf(kSalt), 0, 8), std::invalid_argument);
  EXPECT_THROW(pbkdf2HmacSha1(bytesOf(kPassword), bytesOf(kSalt), 555, 0), std::invalid_argument);
}

class DesCbcTest : public ::testing::TestWithParam<DesBackend> {
 protected:
  void SetUp() override {
    if (GetParam() == DesBackend::LegacyProvider && !legacyProviderAvailable()) {
      GTEST_SKIP() << "the OpenSSL legacy provider is not available";
    }
  }
  const Bytes key = hex("d49eaf5f0307d636");
  const Bytes iv = bytes("01234567");
};

TEST_P(DesCbcTest, MatchesOpensslAndRoundTrips) {
  // printf '<text>' | openssl enc -des-cbc -provider legacy -provider default
  //   -K D49EAF5F0307D636 -iv 3031323334353637 | xxd -p
  struct Vector {
    std::string_view plain;
    std::string_view cipherHex;
  };
  const Vector vectors[] = {
      {"Zadeshish", "b032dcb10afc6527e109555459ecd696"},
      {"", "10db5b96902a5f3e"},                                  // padding alone fills a block
      {"12345678", "cda900834c4bad42e733b42f2f77af7d"},          // whole block: a full pad block follows
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(std::string(v.plain));
    Bytes cipher = desCbcEncrypt(GetParam(), key, iv, bytesOf(v.plain));
    EXPECT_EQ(cipher, hex(v.cipherHex));
    BytesResult plain = desCbcDecrypt(GetParam(), key, iv, cipher);
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(textOf(plain.bytes), v.plain);
  }
}

TEST_P(DesCbcTest, RejectsBadLengthsAndPadding) {
  // Plaintext blocks enciphered without padding so that their last bytes are
  // a chosen, invalid padding:
  // printf 'AAAAA\x01\x02\x03' | openssl enc -des-cbc -nopad -provider legacy -provider default
  //   -K D49EAF5F0307D636 -iv 3031323334353637 | xxd -p
  // and likewise for 'AAAAAAA\x00' and 'AAAAAAA\x09'.
  struct Case {
    const char* what;
    Bytes cipher;
  };
  const Case cases[] = {
      {"empty", {}},
      {"7 bytes", Bytes(7, 0)},
      {"9 bytes", Bytes(9, 0)},
      {"pad byte 0x5b", Bytes(8, 0)},  // deciphers to d4c1625c6edc275b
      {"pad bytes 01 02 03", hex("72c507669f53fd86")},
      {"pad byte 0", hex("06c7a27d57bd91e7")},
      {"pad byte 9", hex("8684bc4efeeb1d25")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BytesResult result = desCbcDecrypt(GetParam(), key, iv, c.cipher);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.bytes.empty());
  }
  EXPECT_THROW(desCbcEncrypt(GetParam(), Bytes(7, 0), iv, bytesOf("x")), std::invalid_argument);
  EXPECT_THROW(desCbcDecrypt(GetParam(), key, Bytes(9, 0), Bytes(8, 0)), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Backends, DesCbcTest,
                         ::testing::Values(DesBackend::LegacyProvider, DesBackend::LowLevel),
                         [](const auto& info) {
                           return info.param == DesBackend::LegacyProvider ? "LegacyProvider" : "LowLevel";
                         });

TEST(DesCbc, BackendsAgreeOnLongInput) {
  if (!legacyProviderAvailable()) GTEST_SKIP() << "the OpenSSL legacy provider is not available";
  // Longer than the provider's chunk, so the chaining must carry across chunks.
  Bytes plain((size_t{1} << 20) * 2 + 13);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<unsigned char>(i * 7 + (i >> 11));
  const Bytes key = hex("d49eaf5f0307d636");
  const Bytes iv = bytes("01234567");
  Bytes a = desCbcEncrypt(DesBackend::LegacyProvider, key, iv, plain);
  EXPECT_EQ(a, desCbcEncrypt(DesBackend::LowLevel, key, iv, plain));
  BytesResult back = desCbcDecrypt(DesBackend::LegacyProvider, key, iv, a);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.bytes, plain);
}

TEST(Base64, EncodesAndDecodesEveryTailLength) {
  // printf '<text>' | base64
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
    BytesResult decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(textOf(decoded.bytes), plain);
  }
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(i);
  EXPECT_EQ(base64Decode(base64Encode(all)).bytes, all);
}

TEST(Base64, RejectsAnythingNotStrictlyBase64) {
  const std::string_view bad[] = {
      "Zadeshish",  // length 9
      "abc",        // length 3
      "QQ=",        // padding short of a whole group
      "Zm9v\n",     // trailing newline
      "Zm 9",       // space
      "Zm9-",       // URL-safe alphabet
      "Zm9_",
      "Zm9\xC3",    // a byte outside ASCII
      std::string_view("Zm\0v", 4),
      "====",       // padding only
      "Z===",       // three padding symbols
      "Zm=v",       // padding inside
      "Zg==Zg==",   // padding before the end
      "Zh==",       // bits after the last byte set
      "Zm9=",
  };
  for (std::string_view text : bad) {
    SCOPED_TRACE(text);
    BytesResult result = base64Decode(text);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("not Base64"), std::string::npos) << result.error;
  }
}

TEST(Utf8, DropsOneLeadingBomAndReplacesIllFormedSequences) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBFZadeshish", "Zadeshish"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only the first is a mark
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},              // not leading: kept
      {"Привет/ñ €𝄞", "Привет/ñ €𝄞"},
      {"a\x80z", "a\uFFFDz"},             // stray continuation
      {"\xC3", "\uFFFD"},                 // truncated at the end
      {"\xE2\x82z", "\uFFFDz"},           // truncated three-byte form: one replacement
      {"\xC0\xAF", "\uFFFD\uFFFD"},       // overlong '/'
      {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF0\x9F\x98", "\uFFFD"},
      {"\xFF\xFEx", "\uFFFD\uFFFDx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(utf8ToText(bytesOf(c.in)), c.out);
  }
}

// Stored forms made with the openssl command line:
//   (printf '0123456789'; printf '<text>' | openssl enc -des-cbc -provider legacy -provider default
//     -K D49EAF5F0307D636 -iv 3031323334353637) | base64 -w0
// where D49EAF5F0307D636 = PBKDF2-HMAC-SHA1("quorvet-test", "0123456789", 555)[0..8)
// and 3031323334353637 = "01234567".
TEST(EntryCipher, MatchesOpensslVectors) {
  struct Vector {
    std::string_view text;
    std::string_view stored;
  };
  const Vector vectors[] = {
      {"Zadeshish", "MDEyMzQ1Njc4ObAy3LEK/GUn4QlVVFns1pY="},
      {"", "MDEyMzQ1Njc4ORDbW5aQKl8+"},
      {"Привет/ñ", "MDEyMzQ1Njc4OZG0CU2WtgqbR5prftnDZLE="},
      {"Slot1", "MDEyMzQ1Njc4OWdcQt8Vy20R"},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(std::string(v.text));
    EXPECT_EQ(EncryptEntry(v.text, kPassword, kSalt), v.stored);
    DecryptResult result = DecryptEntry(v.stored, kPassword, kSalt);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, v.text);
  }
}

TEST(EntryCipher, ReadsBomPlaintextAndTheEntrysOwnSalt) {
  // printf '\xef\xbb\xbfZadeshish' enciphered as above.
  DecryptResult bom = DecryptEntry("MDEyMzQ1Njc4ORfCVQwXLcPhdT66bmna6XI=", kPassword, kSalt);
  ASSERT_TRUE(bom.ok) << bom.error;
  EXPECT_EQ(bom.text, "Zadeshish");

  // An entry written under another salt of the same length reads with its own:
  //   K2=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:quorvet-test
  //        -kdfopt salt:abcdefghij -kdfopt iter:555 PBKDF2 | tr -d ':')   # 648267169B351D5D
  //   (printf 'abcdefghij'; printf 'Zadeshish' | openssl enc -des-cbc -provider legacy
  //     -provider default -K $K2 -iv 6162636465666768) | base64 -w0
  DecryptResult other = DecryptEntry("YWJjZGVmZ2hpalqoqSMfUizLK1zmTHwSaBQ=", kPassword, kSalt);
  ASSERT_TRUE(other.ok) << other.error;
  EXPECT_EQ(other.text, "Zadeshish");
}

TEST(EntryCipher, UndecipherableEntriesFailCleanly) {
  struct Case {
    std::string_view stored;
    std::string_view errorHas;
  };
  const Case cases[] = {
      {"Zadeshish", "not Base64"},
      {"abc", "not Base64"},
      {"QQ=", "not Base64"},
      {"MDEyMzQ1Njc4ORDbW5aQKl8*", "not Base64"},
      {" MDEyMzQ1Njc4ORDbW5aQKl8+", "not Base64"},
      {"", "empty"},
      {"MDEyMzQ1Njc4OQ==", "no ciphertext"},                // the salt alone
      {"MDEyMzQ1Njc4", "no ciphertext"},                    // shorter than the salt
      {"MDEyMzQ1Njc4OQAAAAAAAAA=", "not a multiple of 8"},  // salt + 7 bytes
      {"MDEyMzQ1Njc4OQAAAAAAAAAA", "padding"},              // salt + 8 bytes, pad byte 0x5b
      {"MDEyMzQ1Njc4OXLFB2afU/2G", "padding"},              // pad bytes 01 02 03
      {"MDEyMzQ1Njc4OQbHon1XvZHn", "padding"},              // pad byte 0
      {"MDEyMzQ1Njc4OYaEvE7+6x0l", "padding"},              // pad byte 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored));
    DecryptResult result = DecryptEntry(c.stored, kPassword, kSalt);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.text.empty());
    EXPECT_NE(result.error.find(c.errorHas), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find(kPassword), std::string::npos);
    EXPECT_EQ(result.error.find(kSalt), std::string::npos);
  }
}

TEST(EntryCipher, WrongPasswordNeverReadsAsTheText) {
  std::string stored = EncryptEntry("Zadeshish", kPassword, kSalt);
  DecryptResult result = DecryptEntry(stored, "another-password", kSalt);
  // Almost always a padding failure; either way never the original text.
  EXPECT_FALSE(result.ok && result.text == "Zadeshish");
}

TEST(EntryCipher, SaltShorterThanEightBytesIsRefused) {
  EXPECT_THROW(EncryptEntry("x", kPassword, "1234567"), std::invalid_argument);
  EXPECT_THROW(EncryptEntry("x", kPassword, ""), std::invalid_argument);
  // Base64 of "1234567" followed by one block.
  DecryptResult result = DecryptEntry("MTIzNDU2NwAAAAAAAAAA", kPassword, "1234567");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("salt"), std::string::npos);
  // Exactly 8 bytes works.
  DecryptResult eight = DecryptEntry(EncryptEntry("ok", kPassword, "12345678"), kPassword, "12345678");
  EXPECT_TRUE(eight.ok && eight.text == "ok") << eight.error;
}

TEST(EntryCipher, RoundTripsAndIsDeterministic) {
  const std::string texts[] = {"Level", "-100", "33.5", "", std::string(1000, 'x'), "日本語 ✓", std::string("a\0b", 3),
                               "12345678"};
  for (const std::string& t : texts) {
    std::string stored = EncryptEntry(t, kPassword, kSalt);
    EXPECT_EQ(EncryptEntry(t, kPassword, kSalt), stored);
    DecryptResult result = DecryptEntry(stored, kPassword, kSalt);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, t);
  }
  EXPECT_NE(EncryptEntry("Level", kPassword, kSalt), EncryptEntry("Level", "quorvet-test2", kSalt));
  EXPECT_NE(EncryptEntry("Level", kPassword, kSalt), EncryptEntry("Level", kPassword, "0123456780"));
}

TEST(EntryKeyCache, DerivesOncePerPasswordAndSaltAndStaysBounded) {
  engine::ClearEntryKeyCache();
  for (int i = 0; i < 5; ++i) DecryptEntry(EncryptEntry("Slot1", kPassword, kSalt), kPassword, kSalt);
  EXPECT_EQ(engine::GetEntryKeyCacheStats().derivations, 1u);

  // Many salts: the cache stays within its bound and results stay right.
  const int salts = static_cast<int>(engine::kEntryKeyCacheCapacity) * 3;
  for (int i = 0; i < salts; ++i) {
    std::string salt = "salt-" + std::to_string(1000 + i);
    DecryptResult result = DecryptEntry(EncryptEntry("v" + std::to_string(i), kPassword, salt), kPassword, salt);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, "v" + std::to_string(i));
  }
  engine::EntryKeyCacheStats stats = engine::GetEntryKeyCacheStats();
  EXPECT_EQ(stats.entries, engine::kEntryKeyCacheCapacity);
  EXPECT_EQ(stats.derivations, 1u + static_cast<uint64_t>(salts));

  engine::ClearEntryKeyCache();
  EXPECT_EQ(engine::GetEntryKeyCacheStats().entries, 0u);
}

TEST(EntryKeyCache, IsSafeAcrossThreads) {
  engine::ClearEntryKeyCache();
  std::vector<std::thread> threads;
  std::vector<int> good(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &good] {
      std::string salt = "thread-salt-" + std::to_string(t % 3);
      for (int i = 0; i < 20; ++i) {
        std::string value = std::to_string(t * 100 + i);
        DecryptResult r = DecryptEntry(EncryptEntry(value, kPassword, salt), kPassword, salt);
        if (r.ok && r.text == value) ++good[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(good[t], 20) << "thread " << t;
  EXPECT_EQ(engine::GetEntryKeyCacheStats().entries, 3u);
}

}  // namespace
