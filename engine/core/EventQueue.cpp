#include "engine/core/EventQueue.h"

#include <algorithm>

namespace engine {

void EventQueue::postAt(int64_t frame, std::function<void()> fn) {
  Item item{std::max(frame, frame_ + 1), seq_++, std::move(fn)};
  auto at = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  items_.insert(at, std::move(item));
}

int EventQueue::deliver(int64_t frame, const std::function<void(const std::function<void()>&)>& run) {
  frame_ = frame;
  int ran = 0;
  // Anything posted from inside a callback is due at frame + 1 or later, so it
  // sorts behind what is due now and the loop stops before it.
  while (!items_.empty() && items_.front().due <= frame) {
    auto fn = std::move(items_.front().fn);
    items_.pop_front();
    ++ran;
    if (run) run(fn); else fn();
  }
  return ran;
}

}  // namespace engine
