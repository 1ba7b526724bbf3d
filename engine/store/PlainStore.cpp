/*
 * Funnels the typed setters through one private set(), which updates the map and calls changed()
 * only for a new key or a value whose type or bits differ. The typed getters share find() and fall
 * back to their default when the stored type does not match.
 */
#include "engine/store/PlainStore.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Same type and same bits (so -0.0 differs from 0.0 and a NaN equals itself).
bool sameValue(const PlainStore::Value& a, const PlainStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

// The pointer survives rehashing, as unordered_map nodes do not move, but a later set of the key
// overwrites the value behind it.
const PlainStore::Value* PlainStore::find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

int32_t PlainStore::getInt(const std::string& key) const {
  const Value* v = find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : 0;
}

float PlainStore::getFloat(const std::string& key) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : 0.0f;
}

std::string PlainStore::getString(const std::string& key) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

bool PlainStore::hasKey(const std::string& key) const { return entries_.count(key) != 0; }

void PlainStore::setInt(const std::string& key, int32_t v) { set(key, v); }
void PlainStore::setFloat(const std::string& key, float v) { set(key, v); }
void PlainStore::setString(const std::string& key, const std::string& v) { set(key, v); }

void PlainStore::set(const std::string& key, Value v) {
  // v goes in as a copy, so it is intact for the comparison below. A new key counts as a change
  // even at its default: setInt of 0 on a missing key reaches changed().
  auto [it, inserted] = entries_.try_emplace(key, v);
  if (!inserted) {
    if (sameValue(it->second, v)) return;
    it->second = std::move(v);
  }
  changed(key);
}

std::vector<std::string> PlainStore::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [k, v] : entries_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
