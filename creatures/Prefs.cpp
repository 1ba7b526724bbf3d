/*
 * Forwards each operation to the current world's plain store. Store looks the world up on every
 * call and caches nothing, so after a change of world the next call already uses the new world's
 * entries.
 */
#include "creatures/Prefs.h"

#include <stdexcept>

#include "engine/store/PlainStore.h"
#include "engine/core/World.h"

engine::PlainStore& Prefs::Store() {
  engine::World* w = engine::World::current();
  if (!w) throw std::logic_error("plain store used with no world");
  return w->prefs();
}

int32_t Prefs::GetInt(const std::string& key) { return Store().getInt(key); }
float Prefs::GetFloat(const std::string& key) { return Store().getFloat(key); }
std::string Prefs::GetString(const std::string& key) { return Store().getString(key); }
bool Prefs::HasKey(const std::string& key) { return Store().hasKey(key); }

void Prefs::SetInt(const std::string& key, int32_t value) { Store().setInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store().setFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().setString(key, value); }
