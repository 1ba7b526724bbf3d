/*
 * Tests the saved entries at three levels: the key derived from password and salt, the
 * EncryptedPrefs calls that encipher both name and value into the world's plain store, and a store
 * folder closed and opened again. Prefs reaches the same plain store without enciphering, which
 * lets the tests look at or plant raw entries. The static calls name no world; they work on the
 * one that is open.
 */
#include "quorvet_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CreatureWorld.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/store/Crypto.h"
#include "engine/store/EntryCipher.h"
#include "engine/store/PlainStore.h"

using namespace engine;

namespace {

struct Stores : creaturetest::CreatureWorld {
  // Gives the name an encrypted key has in the plain store. This works because enciphering is
  // deterministic: the same text, password and salt give the same result, which is also how a
  // later read finds its entry.
  std::string entryName(const std::string& key) {
    return EncryptEntry(key, world.settings().text("storePassword"), world.settings().text("storeSalt"));
  }
};

TEST(StoreKey, BuiltInPasswordAndSaltGiveNoWeakOrSemiWeakDesKey) {
  // Left untouched, so it holds the built-in password and salt. The key is derived here with the
  // iteration count and size used for entries. Under a weak key, enciphering twice gives the plain
  // text back; semi-weak keys come in pairs that undo each other.
  Settings s;
  const auto key = crypto::pbkdf2HmacSha1(crypto::bytesOf(s.text("storePassword")), crypto::bytesOf(s.text("storeSalt")),
                                          kEntryKeyIterations, crypto::kDesKeySize);
  // The 4 weak and 12 semi-weak keys; parity bits do not count.
  const unsigned char weak[16][8] = {
      {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}, {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
      {0x1F, 0x1F, 0x1F, 0x1F, 0x0E, 0x0E, 0x0E, 0x0E}, {0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1},
      {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE}, {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
      {0x1F, 0xE0, 0x1F, 0xE0, 0x0E, 0xF1, 0x0E, 0xF1}, {0xE0, 0x1F, 0xE0, 0x1F, 0xF1, 0x0E, 0xF1, 0x0E},
      {0x01, 0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1}, {0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1, 0x01},
      {0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE}, {0xFE, 0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E},
      {0x01, 0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E}, {0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01},
      {0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1, 0xFE}, {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1},
  };
  ASSERT_EQ(key.size(), 8u);
  for (const auto& w : weak) {
    bool same = true;
    // DES ignores the lowest bit of each key byte, so it is masked off on both sides: 0x1F and
    // 0x1E would count as equal. One differing byte is enough to clear the flag.
    for (int i = 0; i < 8; ++i) same = same && (key[i] & 0xFE) == (w[i] & 0xFE);
    EXPECT_FALSE(same);
  }
}

TEST_F(Stores, EncryptedAndPlainKeySpacesAreSeparate) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  Prefs::SetString("Slot1", "Sneda");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Zadeshish");
  EXPECT_EQ(Prefs::GetString("Slot1"), "Sneda");
  // The plain store holds the encrypted entry under its enciphered name, so the two "Slot1" keys
  // make two entries and neither overwrites the other.
  EXPECT_TRUE(Prefs::HasKey(entryName("Slot1")));
  EXPECT_EQ(world.prefs().size(), 2u);
}

TEST_F(Stores, RewritesReplaceTheOnePlainEntryOfAKey) {
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  // The name enciphers to the same text as before, so this replaces the entry; a name that varied
  // from call to call would leave two.
  EncryptedPrefs::SetInt("ZadeshishLevel", 6);
  EXPECT_EQ(world.prefs().size(), 1u);
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 6);
  // Neither the name nor the value is kept in clear.
  for (const auto& k : world.prefs().keys()) {
    EXPECT_EQ(k.find("Zadeshish"), std::string::npos);
    // Compared as a whole, not searched: an enciphered text may contain the digit 6 by chance.
    EXPECT_NE(world.prefs().getString(k), "6");
  }
}

TEST_F(Stores, ValuesRoundTrip) {
  EncryptedPrefs::SetFloat("SnedaHealth", -100);
  EncryptedPrefs::SetFloat("x", 33.5f);
  EncryptedPrefs::SetFloat("y", 1.0f / 3.0f);
  EncryptedPrefs::SetInt("i", -100);
  EncryptedPrefs::SetInt("big", 2147483647);
  EncryptedPrefs::SetString("t", "Ñandú 한국");
  EncryptedPrefs::SetString("e", "");
  EXPECT_EQ(EncryptedPrefs::GetFloat("SnedaHealth"), -100.0f);
  EXPECT_EQ(EncryptedPrefs::GetFloat("x"), 33.5f);
  // The value passes through decimal text, so it comes back as 0.3333333, which is not the same
  // float as 1.0f / 3.0f. A test for the exact original would fail.
  EXPECT_EQ(EncryptedPrefs::GetFloat("y"), 0.3333333f);  // seven significant digits
  EXPECT_EQ(EncryptedPrefs::GetInt("i"), -100);
  EXPECT_EQ(EncryptedPrefs::GetInt("big"), 2147483647);
  EXPECT_EQ(EncryptedPrefs::GetString("t"), "Ñandú 한국");
  EXPECT_EQ(EncryptedPrefs::GetString("e"), "");
  // Counted before the odd cases below; it also shows that a stored empty string is a proper
  // entry, unlike a missing one, which warns.
  EXPECT_EQ(warnings("Decrypt Exception"), 0);
  // Numbers are decimal texts: an int reads back as a float, a float text with ',' parses,
  // and a text that is no number reads 0.
  EXPECT_EQ(EncryptedPrefs::GetFloat("i"), -100.0f);
  EncryptedPrefs::SetString("comma", "33,5");
  EXPECT_EQ(EncryptedPrefs::GetFloat("comma"), 33.5f);
  // The entry holds 33.5, and a text with a fraction is no whole number, so the result is 0 and
  // not 33.
  EXPECT_EQ(EncryptedPrefs::GetInt("x"), 0);
  EXPECT_EQ(EncryptedPrefs::GetInt("t"), 0);
}

TEST_F(Stores, MissingEntriesReadEmptyWithTheWarning) {
  EXPECT_EQ(EncryptedPrefs::GetInt("JalomLevel"), 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("JalomHealth"), 0.0f);
  EXPECT_EQ(EncryptedPrefs::GetString("Slot6"), "");
  // One warning for each of the three reads, whatever the type asked for.
  EXPECT_EQ(warnings("Decrypt Exception: "), 3);
  EXPECT_EQ(world.prefs().size(), 0u);  // reads write nothing
}

TEST_F(Stores, UndecipherableEntryReadsAsRawTextAndAsZero) {
  world.prefs().setString(entryName("ZadeshishLevel"), "12");  // not Base64
  EXPECT_EQ(EncryptedPrefs::GetString("ZadeshishLevel"), "12");
  // The raw text "12" would parse, yet the number reads do not fall back to it as GetString does.
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishLevel"), 0.0f);
  // Base64, but too short to hold a ciphertext after the salt.
  world.prefs().setString(entryName("Slot2"), "QUJD");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot2"), "QUJD");
  // Three reads of the level entry and one of Slot2, each with its own warning.
  EXPECT_EQ(warnings("Decrypt Exception: "), 4);
}

TEST_F(Stores, PasswordWarningAtEveryGetAndSetWhileBuiltIn) {
  EncryptedPrefs::SetInt("a", 1);
  (void)EncryptedPrefs::GetInt("a");
  (void)EncryptedPrefs::GetString("b");
  // One set and two gets. The read of the absent "b" also logs a decrypt warning, but its text
  // differs and is not counted here.
  EXPECT_EQ(warnings("Set Your Own Password & Salt!!!"), 3);

  WorldOptions o;
  // Changing the password is enough to stop the warning, though the salt is still the built-in
  // one.
  o.settings.set("storePassword", std::string("another pass"));
  World own(std::move(o));
  EncryptedPrefs::SetInt("a", 1);
  EXPECT_EQ(EncryptedPrefs::GetInt("a"), 1);
  EXPECT_EQ(own.log().count(LogLevel::Warning, "Set Your Own"), 0);
}

TEST_F(Stores, LogNeverHoldsPasswordOrSalt) {
  // The calls that follow provoke messages on different paths: an entry that cannot be deciphered,
  // a missing one and a plain write.
  world.prefs().setString(entryName("k"), "not*base64");
  (void)EncryptedPrefs::GetString("k");
  (void)EncryptedPrefs::GetString("missing");
  EncryptedPrefs::SetFloat("k", 3);
  // Without any lines the loop below would pass without checking anything.
  ASSERT_FALSE(world.log().lines().empty());
  for (const auto& line : world.log().lines()) {
    EXPECT_EQ(line.text.find(world.settings().text("storePassword")), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(world.settings().text("storeSalt")), std::string::npos) << line.text;
  }
}

TEST(StoreSettings, SaltTooShortIsRefusedBeforeAnyWorldRuns) {
  Settings s;
  try {
    s.loadJson(R"({"storeSalt": "short"})", "settings file s.json");
    // Reached only if loadJson did not throw; FAIL then records the failure and leaves the test.
    FAIL() << "a 5-byte salt was taken";
  } catch (const std::runtime_error& e) {
    // The message has to name the source and the setting, so that a user can find the entry to
    // correct, but not repeat its value.
    EXPECT_NE(std::string(e.what()).find("s.json: setting \"storeSalt\""), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("short"), std::string::npos) << "the salt itself is not shown";
  }
  // The refused value was not kept: the setting still counts as default.
  EXPECT_TRUE(s.isDefault("storeSalt"));
}

TEST(StoreFile, EntriesReadBackAfterReopeningUnderTheSamePasswordAndSalt) {
  const auto dir = std::filesystem::path(QUORVET_TEST_BINARY_DIR) / "creatures-store-reopen";
  // Clears what an interrupted earlier run may have left, which would upset the entry count or the
  // password check.
  std::filesystem::remove_all(dir);
  auto options = [&](const std::string& password) {
    WorldOptions o;
    // The settings must be complete before makeServices is called, as it builds the services from
    // them.
    o.settings.set("dataFolder", dir.string());
    o.settings.set("storePassword", password);
    o.services = makeServices(o.settings);
    return o;
  };
  {
    // Each World lives in its own block, so it is closed before the next one opens the same
    // folder.
    World w(options("pass one"));
    EncryptedPrefs::SetInt("ZadeshishLevel", 12);
    EncryptedPrefs::SetFloat("ZadeshishHealth", 18.5f);
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    Prefs::SetInt("Scene", 2);
  }
  {
    World w(options("pass one"));
    EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 12);
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 18.5f);
    EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Zadeshish");
    EXPECT_EQ(Prefs::GetInt("Scene"), 2);
  }
  {
    // Another password deciphers none of them: the world does not open.
    EXPECT_THROW(World w(options("pass two")), StoreCipherMismatch);
  }
  {
    // The refused opening must not have changed the folder: the first password still reads it, and
    // all four entries are there, three encrypted and the plain "Scene".
    World w(options("pass one"));
    EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Zadeshish");
    EXPECT_EQ(w.prefs().size(), 4u);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
