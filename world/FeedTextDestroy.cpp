/*
 * Start launches a coroutine that waits one second less than the described seconds and then ends
 * without touching its object.
 */
#include "world/FeedTextDestroy.h"

#include "engine/core/Describe.h"

void FeedTextDestroy::Start() {
  start(Wait());
}

engine::Seq FeedTextDestroy::Wait() {
  co_await engine::wait(seconds - 1);
}

void FeedTextDestroy::Describe(engine::ClassDef<FeedTextDestroy>& d) {
  d.field("seconds", &FeedTextDestroy::seconds)
      .field("dif", &FeedTextDestroy::dif);
}

ENGINE_CLASS(FeedTextDestroy)
