#pragma once
// Waits out a delay and does nothing more.
#include "engine/core/Component.h"

class FeedTextDestroy : public engine::Component {
  ENGINE_COMPONENT(FeedTextDestroy)
 public:
  float seconds = 0;
  float dif = 0;

  // Starts the wait.
  void Start() override;
  // Waits seconds minus 1.
  engine::Seq Wait();

  static void Describe(engine::ClassDef<FeedTextDestroy>& d);
};
