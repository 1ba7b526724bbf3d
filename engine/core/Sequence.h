#pragma once
// Timed sequences as C++20 coroutines. A sequence does a step, waits a number
// of scaled seconds or one frame, and goes on:
//
//   engine::Seq Player_Story::Ran() { ...; co_await engine::wait(1.0f); ... }
//   hub->start(hub->Ran());    // hosted by the hub
//
// A member coroutine of a component records that component as the code owner;
// destroying the owner's object ends the sequence. Awaiting another Seq runs
// it inline and resumes when it returns.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scheduler;
struct SeqState;

namespace detail {
// A member coroutine's object; lambdas (incomplete inside their own body) are not.
template <class Self>
concept ComponentSelf = requires { sizeof(std::remove_cvref_t<Self>); } &&
                        std::is_base_of_v<Component, std::remove_cvref_t<Self>>;
}  // namespace detail

class Seq {
 public:
  struct promise_type {
    promise_type() = default;
    // Member coroutines receive their object first.
    template <class Self, class... A>
      requires detail::ComponentSelf<Self>
    promise_type(Self& self, A&&...) : owner(static_cast<Component*>(&self)) {}

    Component* owner = nullptr;
    SeqState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Seq get_return_object() { return Seq(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Seq() = default;
  explicit Seq(Handle h) : h_(h) {}
  Seq(Seq&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Seq& operator=(Seq&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Seq(const Seq&) = delete;
  ~Seq() {
    if (h_) h_.destroy();
  }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // co_await child: runs the child inside this sequence.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().continuation = parent;
      child.promise().state = parent.promise().state;
      if (!child.promise().owner) child.promise().owner = parent.promise().owner;
      return child;
    }
    void await_resume() {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  Handle h_;
};

// Resumes in the first later frame whose scaled time is at least the current
// frame's plus `seconds`. wait(0) resumes next frame at any time scale.
struct WaitAwaiter {
  int64_t ticks;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Seq::Handle h);
  void await_resume() const noexcept {}
};
WaitAwaiter wait(float seconds);
// Resumes next frame, even at time scale 0.
WaitAwaiter nextFrame();

}  // namespace engine
