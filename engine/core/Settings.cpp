/*
 * Keeps a table of built-in settings and lays changes from JSON or from code over a copy of it.
 * The table fixes both the known keys and the type of each, so a change can only replace a value
 * by another of the same type. Both ways in share one per-key rule check, and nothing is stored
 * until it has passed. The typed readers throw when the key or its type does not match. Each
 * accepted change takes a fresh number from one counter, so other code can notice that values may
 * have moved.
 */
#include "engine/core/JsonFile.h"
#include "engine/core/Settings.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/store/EntryCipher.h"
#include "engine/core/JsonInt.h"
#include "engine/core/Log.h"
#include "engine/services/HttpProbe.h"

namespace engine {

namespace {

// What a value must be beyond its type: "" when it is fine, else the rule it breaks.
std::string ruleBroken(const std::string& key, const Settings::Value& v) {
  // Written as a negated range test so that NaN is refused too: comparisons with NaN are false,
  // and "x < 0 or x > 1" would let it through.
  if (const double* x = std::get_if<double>(&v)) {
    if (key == "volume" && !(*x >= 0.0 && *x <= 1.0)) return "must be from 0 to 1";
    return "";
  }
  if (std::holds_alternative<bool>(v)) return "";
  if (const int* n = std::get_if<int>(&v)) {
    // These three are counts, so 0 and below are refused and 1 is the smallest accepted value.
    if ((key == "screenWidth" || key == "screenHeight" || key == "backgroundLoadFrames") && *n < 1)
      return "must be at least 1";
    return "";
  }
  const std::string& t = std::get<std::string>(v);
  // size() counts bytes, not letters, so a salt with multi-byte UTF-8 letters reaches the minimum
  // with fewer of them.
  if (key == "storeSalt" && t.size() < kEntryMinSaltBytes)
    return "must be at least " + std::to_string(kEntryMinSaltBytes) + " bytes (it gives the entry cipher's " +
           "initialisation vector), it has " + std::to_string(t.size());
  if (key == "probe" && t != "local" && !isHttpAddress(t)) return "must be \"local\" or an http(s) address";
  if (key == "remoteConfig" && t.empty()) return "must be \"builtin\", a file path or an http(s) address";
  // A scene name becomes part of a file path (see World::readScene), so separators and parent
  // steps are refused. A single dot is allowed: "Level.1" passes, "a..b" does not.
  if (key == "bootScene" && (t.empty() || t.find('/') != std::string::npos || t.find("..") != std::string::npos))
    return "must name a scene (no \"/\" or \"..\")";
  return "";
}

}  // namespace

// The alternative each entry holds is also the declared type of its key. 1.0 makes "volume" a
// double; writing 1 there would turn it into an int, and number("volume") would then throw.
const std::map<std::string, Settings::Value>& Settings::defaults() {
  static const std::map<std::string, Value> d = {
      // Where the file store keeps its snapshot and journal, and the remote
      // configuration its cache. "" keeps everything in memory.
      {"dataFolder", std::string("")},
      {"bootScene", std::string("Boot")},
      // The runner's scenes, templates, scripts and pictures. "" looks beside
      // the program (../share/quorvet), then in the checkout it was built from.
      {"contentFolder", std::string("")},
      // "local" answers 200 without a network; otherwise an http(s) address.
      {"probe", std::string("local")},
      // "builtin", a JSON file path, or an http(s) address.
      {"remoteConfig", std::string("builtin")},
      // The encrypted store's password and salt. Entries written under one
      // pair read back only under the same pair.
      {"storePassword", std::string("Qv-Entry-Pass-7319")},
      {"storeSalt", std::string("QvSalt5286")},
      // "" follows the process locale; else English, Spanish, Portuguese,
      // Korean, Thai, Russian or any other name.
      {"language", std::string("")},
      {"adsAppId", std::string("quorvet-ads-app")},
      {"adsInterstitialZone", std::string("quorvet-interstitial")},
      {"adsVideoZone", std::string("quorvet-video")},
      {"ads2AppId", std::string("quorvet-ads2-app")},
      {"ads2AppKey", std::string("quorvet-ads2-key")},
      {"videoLink", std::string("https://example.invalid/quorvet/video")},
      {"storeAddress", std::string("https://play.google.com")},
      {"applicationId", std::string("com.quorvet.game")},
      {"screenWidth", 1920},
      {"screenHeight", 1080},
      {"backgroundLoadFrames", 10},
      // The window's sound: master volume 0..1, and mute (the runner's --mute).
      {"volume", 1.0},
      {"mute", false},
  };
  return d;
}

// Starts from a full copy, and later changes only replace entries, so a lookup of a known key by
// its own type finds a value.
Settings::Settings() : values_(defaults()) {}

void Settings::loadFile(const std::string& path) {
  loadJson(readTextFile(path, "settings file " + path), "settings file " + path);
}

void Settings::changed() {
  // Shared by the settings objects of the whole process and atomic, so two of them changed on
  // different threads get different numbers. The first change yields 1, which leaves 0 to
  // untouched defaults.
  static std::atomic<uint64_t> count{0};
  version_ = ++count;
}

// Lays the keys over the current values, not over the defaults, so successive files add up:
// {"volume": 0.5} followed by {"mute": true} leaves both changed. The work is done on a copy, so a
// throw leaves values and version as they were. An empty object is accepted and still takes a new
// version.
void Settings::loadJson(const std::string& text, const std::string& origin) {
  nlohmann::json j = parseJson(text, origin);
  if (!j.is_object()) throw std::runtime_error(origin + ": must hold one JSON object of settings");
  std::map<std::string, Value> next = values_;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto known = defaults().find(it.key());
    // Only an unknown key needs cutting, since its length is up to the file; a known one is as
    // long as its table entry.
    if (known == defaults().end()) throw std::runtime_error(origin + ": unknown setting \"" + cutForMessage(it.key(), 60) + "\"");
    if (std::holds_alternative<int>(known->second)) {
      // The test is on how the number was written: 1920.0 parses as a floating-point value and is
      // refused although it is whole.
      if (!it->is_number_integer())
        throw std::runtime_error(origin + ": setting \"" + it.key() + "\" must be a whole number");
      auto v = jsonInt32(*it);
      if (!v) throw std::runtime_error(origin + ": setting \"" + it.key() + "\" is out of range");
      next[it.key()] = *v;
    } else if (std::holds_alternative<double>(known->second)) {
      // Integers count as numbers here, so "volume": 1 is stored as the double 1.0 and keeps the
      // alternative number() looks for.
      if (!it->is_number()) throw std::runtime_error(origin + ": setting \"" + it.key() + "\" must be a number");
      next[it.key()] = it->get<double>();
    } else if (std::holds_alternative<bool>(known->second)) {
      if (!it->is_boolean())
        throw std::runtime_error(origin + ": setting \"" + it.key() + "\" must be true or false");
      next[it.key()] = it->get<bool>();
    } else {
      if (!it->is_string()) throw std::runtime_error(origin + ": setting \"" + it.key() + "\" must be a text");
      next[it.key()] = it->get<std::string>();
    }
    std::string broken = ruleBroken(it.key(), next[it.key()]);
    if (!broken.empty()) throw std::runtime_error(origin + ": setting \"" + it.key() + "\" " + broken);
  }
  values_ = std::move(next);  // all or nothing
  changed();
}

// Asking for a missing key or by the wrong type is a mistake in the calling code, hence
// logic_error, while bad file contents give runtime_error. The other typed readers follow the same
// pattern.
std::string Settings::text(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
    throw std::logic_error("no text setting \"" + key + "\"");
  return std::get<std::string>(it->second);
}

int Settings::integer(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second))
    throw std::logic_error("no integer setting \"" + key + "\"");
  return std::get<int>(it->second);
}

// Nothing is converted: number("screenWidth") throws, because that key holds an int.
double Settings::number(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<double>(it->second))
    throw std::logic_error("no number setting \"" + key + "\"");
  return std::get<double>(it->second);
}

bool Settings::flag(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<bool>(it->second))
    throw std::logic_error("no true-or-false setting \"" + key + "\"");
  return std::get<bool>(it->second);
}

// Stricter than the JSON path, as nothing is widened: for "volume" a Value holding the int 1 is
// refused and 1.0 is accepted. All checks come before the store, so a throw changes nothing.
// Setting an equal value still takes a new version.
void Settings::set(const std::string& key, Value v) {
  auto known = defaults().find(key);
  if (known == defaults().end()) throw std::invalid_argument("unknown setting \"" + key + "\"");
  if (known->second.index() != v.index()) throw std::invalid_argument("setting \"" + key + "\" has another type");
  std::string broken = ruleBroken(key, v);
  if (!broken.empty()) throw std::invalid_argument("setting \"" + key + "\" " + broken);
  values_[key] = std::move(v);
  changed();
}

// Compares values, not history: a key set back to its built-in value counts as default again. An
// unknown key gives false instead of throwing.
bool Settings::isDefault(const std::string& key) const {
  auto known = defaults().find(key);
  auto it = values_.find(key);
  return known != defaults().end() && it != values_.end() && known->second == it->second;
}

std::vector<std::string> Settings::keys() const {
  std::vector<std::string> k;
  for (auto& [key, v] : values_) k.push_back(key);
  return k;
}

}  // namespace engine
