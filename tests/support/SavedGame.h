#pragma once
// The saved game as the soak and the kill tests read it: whether a data
// folder still reads; a one-line digest of the game state in a store (party,
// levels, experience, badges, chapter, and a hash of every entry, so a
// mixture of two frames cannot pass for either); and a store that reports
// that digest before each flush makes it lasting.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <unistd.h>

#include "engine/store/EntryCipher.h"
#include "engine/store/FileStore.h"
#include "engine/store/PlainStore.h"
#include "engine/core/Settings.h"
#include "engine/core/Values.h"

namespace testsupport {

// What is wrong with the saved state in the folder: the store must open
// without a complaint, and every entry whose name deciphers must decipher.
inline std::string savedStateProblems(const std::filesystem::path& data) {
  engine::Log log;
  std::string out;
  engine::FileStore store(data, log);
  for (const engine::LogLine& l : log.lines())
    if (l.level != engine::LogLevel::Info) out += std::string(engine::toString(l.level)) + ": " + l.text + "\n";
  const engine::Settings defaults;
  const std::string password = defaults.text("storePassword"), salt = defaults.text("storeSalt");
  for (const std::string& key : store.keys()) {
    engine::DecryptResult name = engine::DecryptEntry(key, password, salt);
    if (!name.ok) continue;
    engine::DecryptResult value = engine::DecryptEntry(store.getString(key), password, salt);
    if (!value.ok) out += "entry \"" + name.text + "\" does not decipher: " + value.error + "\n";
  }
  return out;
}

// FNV-1a over every entry of the store, each read as every type.
inline uint64_t storeHash(const engine::PlainStore& s) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;
  };
  for (const std::string& k : s.keys()) {
    mix(k);
    mix(std::to_string(s.getInt(k)));
    mix(std::to_string(std::bit_cast<uint32_t>(s.getFloat(k))));
    mix(s.getString(k));
  }
  return h;
}

// Read straight from the store with the entry cipher under the built-in
// password and salt, so that taking a digest logs nothing and needs no world.
inline std::string gameDigest(const engine::PlainStore& s) {
  const engine::Settings defaults;
  const std::string password = defaults.text("storePassword"), salt = defaults.text("storeSalt");
  auto secret = [&](const std::string& key) {
    engine::DecryptResult r = engine::DecryptEntry(s.getString(engine::EncryptEntry(key, password, salt)), password, salt);
    return r.ok ? r.text : std::string();
  };
  std::string d = "party";
  for (int n = 1; n <= 6; ++n) {
    const std::string species = secret("Slot" + std::to_string(n));
    d += " " + (species.empty() ? std::string("-") : species);
    if (!species.empty()) d += ":" + secret(species + "Level") + "/" + secret(species + "CURXP");
  }
  d += "; badges";
  for (int n = 1; n <= 4; ++n) d += " " + engine::formatInt(s.getInt("Badge" + std::to_string(n)));
  d += "; chapter " + engine::formatInt(s.getInt("Scene"));
  d += "; store " + std::to_string(s.size()) + " entries #" + std::to_string(storeHash(s));
  return d;
}

// The file store under a layer that writes the game digest of what each
// flush will make lasting to `fd`, one line a flush, before flushing. So a
// process killed at any moment has reported every state its folder may hold.
class ReportingStore final : public engine::PlainStore {
 public:
  ReportingStore(const std::filesystem::path& folder, int fd) : inner_(folder, log_), fd_(fd) {
    // Types are not visible through the store's reads; a zero of any type
    // reads the same whatever its type, so it is taken as an int.
    for (const std::string& k : inner_.keys()) {
      if (std::string t = inner_.getString(k); !t.empty()) put(k, t);
      else if (float f = inner_.getFloat(k); std::bit_cast<uint32_t>(f) != 0) put(k, f);
      else put(k, inner_.getInt(k));
    }
  }
  void report() {
    if (digest_.empty() || !dirty_.empty()) digest_ = gameDigest(*this);
    const std::string line = digest_ + "\n";
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }
  bool flush() override {
    report();
    for (const std::string& k : dirty_) {
      const Value& v = *find(k);
      if (auto* i = std::get_if<int32_t>(&v)) inner_.setInt(k, *i);
      else if (auto* f = std::get_if<float>(&v)) inner_.setFloat(k, *f);
      else inner_.setString(k, std::get<std::string>(v));
    }
    dirty_.clear();
    return inner_.flush();
  }
  std::vector<std::string> unsaved() const override { return inner_.unsaved(); }
  std::string writeFailure() const override { return inner_.writeFailure(); }

 protected:
  void changed(const std::string& key) override { dirty_.insert(key); }

 private:
  engine::Log log_;
  engine::FileStore inner_;
  int fd_;
  std::string digest_;
  std::unordered_set<std::string> dirty_;
};

}  // namespace testsupport
