#pragma once
// The saved game as the soak and the kill test read it: whether a data
// folder still reads, and a one-line digest of the game state in the current
// world's store (party, levels, experience, badges, chapter, and a hash of
// every entry, so a mixture of two frames cannot pass for either).
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/EntryCipher.h"
#include "engine/FileStore.h"
#include "engine/Settings.h"
#include "engine/Values.h"

namespace soaktest {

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

// Read through the game's own stores, so World::current() must be the world.
inline std::string gameDigest() {
  std::string d = "party";
  for (int n = 1; n <= 6; ++n) {
    const std::string species = EncryptedPrefs::GetString("Slot" + std::to_string(n));
    d += " " + (species.empty() ? std::string("-") : species);
    if (!species.empty())
      d += ":" + engine::formatInt(EncryptedPrefs::GetInt(species + "Level")) + "/" +
           engine::formatFloat(EncryptedPrefs::GetFloat(species + "CURXP"));
  }
  d += "; badges";
  for (int n = 1; n <= 4; ++n) d += " " + engine::formatInt(Prefs::GetInt("Badge" + std::to_string(n)));
  d += "; chapter " + engine::formatInt(Prefs::GetInt("Scene"));
  d += "; store " + std::to_string(Prefs::Store().size()) + " entries #" + std::to_string(storeHash(Prefs::Store()));
  return d;
}

}  // namespace soaktest
