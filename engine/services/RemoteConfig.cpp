/*
 * Keeps the current values and the subscribers, and leaves the reading to startFetch in a derived
 * class, which reports back through answerAt. Values change only when a posted answer is
 * delivered.
 */
#include "engine/services/RemoteConfig.h"

#include <vector>

namespace engine {

RemoteConfig::RemoteConfig(EventQueue& queue) : queue_(queue) {}

RemoteConfig::~RemoteConfig() = default;

int RemoteConfig::subscribe(Handler handler) {
  // Ids rise and handlers_ is sorted by id, so walking the map gives subscription order.
  int id = nextId_++;
  handlers_[id] = std::move(handler);
  return id;
}

void RemoteConfig::unsubscribe(int id) { handlers_.erase(id); }

void RemoteConfig::fetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) {
  startFetch(userAttributes, appAttributes);
}

int RemoteConfig::getInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : defaultValue;
}

void RemoteConfig::answerAt(int64_t frame, int origin, int status, RemoteValues values) {
  std::weak_ptr<int> alive = alive_;
  queue_.postAt(frame, [this, alive, origin, values = std::move(values)]() mutable {
    if (alive.expired()) return;
    // Replaces the whole map without merging: after {"a": 3}, an empty answer makes getInt("a", 7)
    // return 7.
    values_ = std::move(values);
    lastOrigin_ = origin;
  });
  // One callback per handler, so a handler that throws stops only itself.
  for (const auto& [id, handler] : handlers_) {
    queue_.postAt(frame, [this, alive, id = id, origin, status] {
      if (alive.expired()) return;
      // Looked up again by id, since the handler may have been removed between posting and
      // delivery.
      auto it = handlers_.find(id);
      if (it == handlers_.end()) return;
      Handler handler = it->second;  // a copy: the handler may unsubscribe itself
      handler(origin, status);
    });
  }
}

}  // namespace engine
