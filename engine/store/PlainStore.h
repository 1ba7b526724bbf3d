#pragma once
// Key-value store of 32-bit ints, 32-bit floats and texts under case-sensitive
// names. A set replaces value and type and is visible at once; nothing deletes.
// Variants decide how (and whether) flush() persists the changes.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class PlainStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  virtual ~PlainStore() = default;
  PlainStore(const PlainStore&) = delete;
  PlainStore& operator=(const PlainStore&) = delete;

  // A missing key, or one holding another type, reads 0, 0.0f or "".
  int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  bool hasKey(const std::string& key) const;

  void setInt(const std::string& key, int32_t v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);

  // Persists the changes since the last flush; called once a frame and on quit.
  // False when some could not be written: they stay pending for the next flush.
  virtual bool flush() { return true; }
  // Keys set since the last flush that wrote them, sorted bytewise; always
  // empty for a store that persists nothing.
  virtual std::vector<std::string> unsaved() const { return {}; }
  // Why the last flush failed, "" after one that did not.
  virtual std::string writeFailure() const { return ""; }

  size_t size() const { return entries_.size(); }
  // Every key, sorted bytewise.
  std::vector<std::string> keys() const;

 protected:
  PlainStore() = default;

  // Called after a set that changed the stored value or its type.
  virtual void changed(const std::string& key) {}
  // Stores without calling changed(): for loading persisted entries.
  void put(const std::string& key, Value v) { entries_.insert_or_assign(key, std::move(v)); }
  const std::unordered_map<std::string, Value>& entries() const { return entries_; }
  const Value* find(const std::string& key) const;

 private:
  void set(const std::string& key, Value v);

  std::unordered_map<std::string, Value> entries_;
};

}  // namespace engine
