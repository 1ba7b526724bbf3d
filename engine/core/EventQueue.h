#pragma once
// Outside callbacks (remote configuration answers, advertising events) wait
// here until step 3 of a frame delivers them, in the order they were posted.
// A callback posted while the queue is being delivered waits for the next
// frame, so nothing ever arrives inside the call that caused it.
#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

class EventQueue {
 public:
  // Delivered in the first delivery of a frame after the current one.
  void post(std::function<void()> fn) { postAt(frame_ + 1, std::move(fn)); }
  // Delivered in the first delivery at or after the given frame number, and
  // never before the next frame.
  void postAt(int64_t frame, std::function<void()> fn);
  // Runs every callback due at `frame`, oldest first; `frame` becomes current.
  // Returns how many ran. Exceptions are the caller's to catch (the world
  // logs them and carries on with the next callback).
  int deliver(int64_t frame, const std::function<void(const std::function<void()>&)>& run = {});
  int64_t frame() const { return frame_; }
  void setFrame(int64_t frame) { frame_ = frame; }
  size_t pending() const { return items_.size(); }
  void clear() { items_.clear(); }

 private:
  struct Item {
    int64_t due;
    uint64_t seq;
    std::function<void()> fn;
  };
  std::deque<Item> items_;
  int64_t frame_ = 0;
  uint64_t seq_ = 0;
};

}  // namespace engine
