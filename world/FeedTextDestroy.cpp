#include "world/FeedTextDestroy.h"

void FeedTextDestroy::Start() {
  // TODO
}

engine::Seq FeedTextDestroy::Wait() {
  co_return;  // TODO
}

void FeedTextDestroy::Describe(engine::ClassDef<FeedTextDestroy>& d) {
  d.field("seconds", &FeedTextDestroy::seconds)
      .field("dif", &FeedTextDestroy::dif);
}

ENGINE_REGISTER(FeedTextDestroy)
