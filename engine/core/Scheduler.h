#pragma once
// Sequences and timed calls. Everything due in a frame resumes in step 6,
// oldest first by when it was started.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;
class Object;
class World;

struct SeqState {
  uint64_t order = 0;        // start order, shared with timed calls
  Ref<Component> host;       // the component whose start() was called
  Ref<Component> owner;      // the component whose code it is, if any
  Seq::Handle root;
  std::coroutine_handle<> resumeAt;  // innermost suspended frame
  int64_t afterFrame = 0;    // resumes only in a frame later than this
  int64_t dueTime = 0;       // ... whose scaled time has reached this
  bool waiting = false;
  bool running = false;
  bool ended = false;
  std::string label;         // "<Class>.<method>" for the log
};

struct TimedCall {
  uint64_t order = 0;
  Ref<Component> target;
  std::string method;
  int64_t afterFrame = 0;
  int64_t dueTime = 0;
  int64_t period = -1;       // ticks; -1 once only
  bool ended = false;
};

// Identifies a running sequence so its starter can stop or test it.
class SeqHandle {
 public:
  SeqHandle() = default;
  explicit SeqHandle(std::weak_ptr<SeqState> s) : state_(std::move(s)) {}
  bool running() const;

 private:
  friend class Scheduler;
  std::weak_ptr<SeqState> state_;
};

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  SeqHandle start(Component& host, Seq seq, std::string label);
  void stop(const SeqHandle& h);
  void schedule(SeqState& state, std::coroutine_handle<> at, int64_t ticks);

  void callLater(Component& target, std::string method, float delay, float period = -1.0f);

  // Step 6.
  void runDue();
  // Ends everything hosted or owned by components of objects for which the
  // predicate holds (hidden, destroyed, unloaded).
  void endWhere(const std::function<bool(const Component&)>& pred);
  void endCallsWhere(const std::function<bool(const Component&)>& pred);
  void endAll();

  size_t runningSequences() const;
  size_t pendingCalls() const;
  // The sequence whose segment is running now (for awaiters).
  SeqState* current() const { return current_; }

 private:
  void resume(const std::shared_ptr<SeqState>& s, std::coroutine_handle<> at);
  void finish(SeqState& s);
  void end(SeqState& s);
  void compact();
  static bool ownerGone(const SeqState& s);

  World& world_;
  uint64_t nextOrder_ = 1;
  std::vector<std::shared_ptr<SeqState>> seqs_;
  std::vector<std::shared_ptr<TimedCall>> calls_;
  SeqState* current_ = nullptr;
};

}  // namespace engine
