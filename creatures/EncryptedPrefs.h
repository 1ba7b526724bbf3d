#pragma once
// The encrypted store: each entry is one plain-store text entry whose name is
// the enciphered key and whose value is the enciphered value text (see
// engine/store/EntryCipher.h), under the "storePassword" and "storeSalt" settings
// of the current world. Numbers are kept as decimal text.
//
// Missing entries read 0, 0.0 or "". An entry that cannot be deciphered logs
// "Decrypt Exception: " with the reason; a text get then returns the stored
// text as it is, a number get 0 or 0.0. While the password holds its built-in
// value every get and set warns "Set Your Own Password & Salt!!!".
// Nothing logged ever holds the password, the salt or a derived key.
#include <cstdint>
#include <string>

class EncryptedPrefs {
 public:
  static int32_t GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static std::string GetString(const std::string& key);

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static constexpr const char* kPasswordWarning = "Set Your Own Password & Salt!!!";
  static constexpr const char* kDecryptWarning = "Decrypt Exception: ";
};
