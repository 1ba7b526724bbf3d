#pragma once
// Settings, each with a built-in default, read from an optional JSON file of
// "key": value pairs. Unknown keys, values of the wrong type and values that
// break their key's rule (a salt under 8 bytes, a size under 1, a probe that
// is neither "local" nor an http(s) address, a volume outside 0..1, ...) are
// errors naming the file and the key; a file with one is taken not at all.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Settings {
 public:
  using Value = std::variant<std::string, int, double, bool>;

  Settings();  // every key at its built-in default

  // Throws std::runtime_error naming the file and the offending key.
  void loadFile(const std::string& path);
  // Same checks; `origin` names the source in errors.
  void loadJson(const std::string& text, const std::string& origin);

  std::string text(const std::string& key) const;
  int integer(const std::string& key) const;
  double number(const std::string& key) const;  // a JSON number (whole ones included)
  bool flag(const std::string& key) const;      // true or false
  void set(const std::string& key, Value v);  // throws on an unknown key or wrong type
  // True while the key holds its built-in value.
  bool isDefault(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // Changes with every change of a value, taken from one count for the whole
  // process: two settings of one version hold the same values.
  uint64_t version() const { return version_; }
  std::vector<std::string> keys() const;

  // Built-in defaults of keys other code reads by name.
  static const std::map<std::string, Value>& defaults();

 private:
  std::map<std::string, Value> values_;
  uint64_t version_ = 0;  // 0: the built-in defaults
  void changed();
};

}  // namespace engine
