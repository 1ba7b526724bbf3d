/*
 * Runs coroutine sequences and delayed method calls for components, timed by the world clock's
 * frames and ticks. start() runs a sequence at once up to its first wait, where the awaiter calls
 * schedule() to note when to go on. runDue() then resumes due sequences and makes due calls in one
 * shared order of creation. Ending an entry only marks it, and frees a sequence's frame if its
 * code is not executing; compact() drops the marked entries later.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Lets an awaiter find its scheduler. Set only for the length of resume(), which restores the
// previous value so that a sequence may start another.
thread_local Scheduler* tlsScheduler = nullptr;  // the scheduler resuming right now
}

// A sequence that is waiting counts as running too; one that has ended or been dropped does not.
bool SeqHandle::running() const {
  auto s = state_.lock();
  return s && !s->ended;
}

// Zero or less gives 0 ticks, which still means a later frame, as nextFrame() does.
WaitAwaiter wait(float seconds) { return WaitAwaiter{seconds <= 0 ? 0 : secondsToTicks(seconds)}; }
WaitAwaiter nextFrame() { return WaitAwaiter{0}; }

void WaitAwaiter::await_suspend(Seq::Handle h) {
  SeqState* s = h.promise().state;
  if (!s || !tlsScheduler) throw std::logic_error("wait() outside a started sequence");
  tlsScheduler->schedule(*s, h, ticks);
}

Scheduler::~Scheduler() { endAll(); }

SeqHandle Scheduler::start(Component& host, Seq seq, std::string label) {
  if (!seq.valid()) return {};
  if (host.object().destroying() || !host.object().shownInHierarchy()) {
    world_.log().warning(label + ": sequence not started, " + host.displayName() +
                         " is not shown in the hierarchy");
    return {};  // the Seq's destructor frees the frame
  }
  auto s = std::make_shared<SeqState>();
  s->order = nextOrder_++;
  s->host.reset(&host);
  // The frame now belongs to the state. The promise must know that state before the first resume,
  // because a wait() reads it from there.
  s->root = seq.release();
  s->root.promise().state = s.get();
  if (Component* owner = s->root.promise().owner; owner && owner != &host) s->owner.reset(owner);
  s->label = std::move(label);
  seqs_.push_back(s);
  // Runs before start() returns, so a sequence without a wait has already ended when the caller
  // gets its handle.
  resume(s, s->root);
  return SeqHandle(s);
}

void Scheduler::stop(const SeqHandle& h) {
  if (auto s = h.state_.lock()) end(*s);
}

void Scheduler::schedule(SeqState& s, std::coroutine_handle<> at, int64_t ticks) {
  const Clock& c = world_.clock();
  s.resumeAt = at;
  s.afterFrame = c.frame;
  // Both conditions must hold in runDue(). A wait of 30 ticks made in frame 10 at time 100 goes on
  // at time 130 or later, and not before frame 11.
  s.dueTime = c.time + ticks;
  s.waiting = true;
}

void Scheduler::resume(const std::shared_ptr<SeqState>& s, std::coroutine_handle<> at) {
  Scheduler* prevSched = tlsScheduler;
  SeqState* prev = current_;
  tlsScheduler = this;
  current_ = s.get();
  s->running = true;
  s->waiting = false;
  at.resume();
  s->running = false;
  current_ = prev;
  tlsScheduler = prevSched;
  // Ended by its own code while executing: end() left the frame alone, and it is destroyed here,
  // now that control is back.
  if (s->ended) {
    if (s->root) {
      s->root.destroy();
      s->root = {};
    }
    return;
  }
  if (s->root.done()) {
    if (auto err = s->root.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        world_.reportFailure(s->host.get(), s->label, e);
      } catch (...) {
        world_.reportFailure(s->host.get(), s->label, "unknown exception");
      }
    }
    finish(*s);
  }
}

void Scheduler::finish(SeqState& s) {
  s.ended = true;
  if (s.root) {
    s.root.destroy();
    s.root = {};
  }
}

void Scheduler::end(SeqState& s) {
  if (s.ended) return;
  s.ended = true;
  s.waiting = false;
  // Destroying a coroutine that is executing is undefined, so a running one is only marked and
  // resume() frees it.
  if (!s.running && s.root) {
    s.root.destroy();
    s.root = {};
  }
}

// A sequence whose code belongs to another component ends with that
// component's object.
bool Scheduler::ownerGone(const SeqState& s) {
  if (!s.root || !s.root.promise().owner || s.root.promise().owner == s.host.get()) return false;
  Component* owner = s.owner.get();
  return !owner || owner->object().destroying();
}

void Scheduler::callLater(Component& target, std::string method, float delay, float period) {
  auto c = std::make_shared<TimedCall>();
  c->order = nextOrder_++;
  c->target.reset(&target);
  c->method = std::move(method);
  c->afterFrame = world_.clock().frame;
  c->dueTime = world_.clock().time + (delay <= 0 ? 0 : secondsToTicks(delay));
  // Negative means a single call, stored as -1. A period of 0 repeats in every later frame.
  c->period = period < 0 ? -1 : secondsToTicks(period);
  calls_.push_back(std::move(c));
}

void Scheduler::runDue() {
  const Clock& clk = world_.clock();
  struct Item {
    uint64_t order;
    std::shared_ptr<SeqState> s;
    std::shared_ptr<TimedCall> c;
  };
  // Collected before anything runs, because resumed code may add to both lists. The shared
  // pointers keep each entry alive through the loop.
  std::vector<Item> due;
  for (auto& s : seqs_)
    if (s->waiting && !s->ended && clk.frame > s->afterFrame && clk.time >= s->dueTime) due.push_back({s->order, s, {}});
  for (auto& c : calls_)
    if (!c->ended && clk.frame > c->afterFrame && clk.time >= c->dueTime) due.push_back({c->order, {}, c});
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (auto& item : due) {
    if (item.s) {
      auto& s = item.s;
      // An earlier item of this same pass may have ended it.
      if (s->ended || !s->waiting) continue;
      if (ownerGone(*s)) {
        end(*s);
        continue;
      }
      resume(s, s->resumeAt);
    } else {
      auto& c = item.c;
      if (c->ended) continue;
      Component* target = c->target.get();
      if (!target || target->object().destroying()) {
        c->ended = true;
        continue;
      }
      if (c->period >= 0) {
        c->afterFrame = clk.frame;
        // Counts from the due time, not from now, so lateness does not add up: due at 100 with
        // period 30 and run at 104, it is next due at 130. Set before the call, which may itself
        // end the entry.
        c->dueTime += c->period;
      } else {
        c->ended = true;
      }
      world_.invoke(*target, c->method);
    }
  }
  compact();
}

void Scheduler::endWhere(const std::function<bool(const Component&)>& pred) {
  for (auto& s : seqs_) {
    if (s->ended) continue;
    Component* host = s->host.get();
    if (!host || pred(*host) || ownerGone(*s)) end(*s);
  }
  endCallsWhere(pred);
}

void Scheduler::endCallsWhere(const std::function<bool(const Component&)>& pred) {
  for (auto& c : calls_) {
    if (c->ended) continue;
    Component* t = c->target.get();
    if (!t || pred(*t)) c->ended = true;
  }
}

void Scheduler::endAll() {
  for (auto& s : seqs_) end(*s);
  for (auto& c : calls_) c->ended = true;
  compact();
}

void Scheduler::compact() {
  // An ended sequence whose code is still executing stays in the list until a later compact().
  seqs_.erase(std::remove_if(seqs_.begin(), seqs_.end(), [](auto& s) { return s->ended && !s->running; }),
              seqs_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c->ended; }), calls_.end());
}

size_t Scheduler::runningSequences() const {
  return std::count_if(seqs_.begin(), seqs_.end(), [](auto& s) { return !s->ended; });
}

size_t Scheduler::pendingCalls() const {
  return std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return !c->ended; });
}

}  // namespace engine
