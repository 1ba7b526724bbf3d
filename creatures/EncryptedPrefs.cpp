#include "creatures/EncryptedPrefs.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/store/EntryCipher.h"
#include "engine/store/PlainStore.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"

namespace {

engine::World& world() {
  engine::World* w = engine::World::current();
  if (!w) throw std::logic_error("encrypted store used with no world");
  return *w;
}

struct Cipher {
  engine::World& w;
  const std::string& password;
  const std::string& salt;
  uint64_t version;  // of the settings the pair was read from
};

// The pair as the settings of this version hold it.
struct Keys {
  uint64_t version = ~uint64_t(0);
  bool builtIn = false;
  std::string password, salt;
};

// Warns about the built-in password, then gives the pair, or nothing (logged)
// when the salt is too short to encipher with.
std::optional<Cipher> cipher(const std::string& key) {
  engine::World& w = world();
  const engine::Settings& s = w.settings();
  Keys& keys = w.classState<Keys>();
  if (keys.version != s.version()) {
    keys.builtIn = s.isDefault("storePassword");
    keys.password = s.text("storePassword");
    keys.salt = s.text("storeSalt");
    keys.version = s.version();
  }
  if (keys.builtIn) w.log().warning(EncryptedPrefs::kPasswordWarning);
  Cipher c{w, keys.password, keys.salt, keys.version};
  if (c.salt.size() < engine::kEntryMinSaltBytes) {
    w.log().error("encrypted store: the storeSalt setting is shorter than " +
                  std::to_string(engine::kEntryMinSaltBytes) + " bytes; entry \"" + key + "\" left untouched");
    return std::nullopt;
  }
  return c;
}

// The encoding is deterministic under one password and salt, and the same
// few keys and values are read every frame: both directions are remembered
// for the pair in use (forgotten when it changes or the memo grows large).
// The store itself is read and written every time.
class CipherMemo {
 public:
  const std::string& encrypt(const Cipher& c, const std::string& text) {
    use(c);
    auto it = encrypted_.find(text);
    if (it == encrypted_.end()) it = encrypted_.emplace(text, engine::EncryptEntry(text, c.password, c.salt)).first;
    return it->second;
  }
  const engine::DecryptResult& decrypt(const Cipher& c, const std::string& stored) {
    use(c);
    auto it = decrypted_.find(stored);
    if (it == decrypted_.end()) it = decrypted_.emplace(stored, engine::DecryptEntry(stored, c.password, c.salt)).first;
    return it->second;
  }

 private:
  static constexpr size_t kCapacity = 256;
  void use(const Cipher& c) {
    if (c.version != version_ || encrypted_.size() >= kCapacity || decrypted_.size() >= kCapacity) {
      encrypted_.clear();
      decrypted_.clear();
      version_ = c.version;
    }
  }
  uint64_t version_ = ~uint64_t(0);
  std::unordered_map<std::string, std::string> encrypted_;
  std::unordered_map<std::string, engine::DecryptResult> decrypted_;
};

// Kept by the world, whose thread is the only one to use it.
CipherMemo& memo(engine::World& w) { return w.classState<CipherMemo>(); }

// The deciphered text of the entry, or nothing when it cannot be deciphered
// (a missing entry included); `raw` receives the stored text.
std::optional<std::string> read(const Cipher& c, const std::string& key, std::string& raw) {
  raw = c.w.prefs().getString(memo(c.w).encrypt(c, key));
  const engine::DecryptResult& r = memo(c.w).decrypt(c, raw);
  if (!r.ok) {
    c.w.log().warning(EncryptedPrefs::kDecryptWarning + r.error);
    return std::nullopt;
  }
  return r.text;
}

void write(const std::string& key, const std::string& text) {
  auto c = cipher(key);
  if (!c) return;
  std::string name = memo(c->w).encrypt(*c, key);
  c->w.prefs().setString(name, memo(c->w).encrypt(*c, text));
}

}  // namespace

std::string EncryptedPrefs::GetString(const std::string& key) {
  auto c = cipher(key);
  if (!c) return "";
  std::string raw;
  auto text = read(*c, key, raw);
  return text ? *text : raw;
}

int32_t EncryptedPrefs::GetInt(const std::string& key) {
  auto c = cipher(key);
  if (!c) return 0;
  std::string raw;
  auto text = read(*c, key, raw);
  if (!text) return 0;
  return engine::parseInt(*text).value_or(0);
}

float EncryptedPrefs::GetFloat(const std::string& key) {
  auto c = cipher(key);
  if (!c) return 0.0f;
  std::string raw;
  auto text = read(*c, key, raw);
  if (!text) return 0.0f;
  return engine::parseFloat(*text).value_or(0.0f);
}

void EncryptedPrefs::SetInt(const std::string& key, int32_t value) { write(key, engine::formatInt(value)); }
void EncryptedPrefs::SetFloat(const std::string& key, float value) { write(key, engine::formatFloat(value)); }
void EncryptedPrefs::SetString(const std::string& key, const std::string& value) { write(key, value); }
