#pragma once
// A running character that turns a corner every few seconds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RunningScript : public engine::Component {
  ENGINE_COMPONENT(RunningScript)
 public:
  enum class T : int { None = 0, Left = 1, Right = 2 };

  engine::Ref<engine::Object> t;
  float seconds = 3;
  float forwardSpeed = 3;
  RunningScript::T Turn = T::None;

  // Takes its transform and begins the cycle.
  void Start() override;
  // Runs forward.
  void FixedUpdate() override;
  // Waits, then turns a quarter turn, again.
  engine::Seq Cycle();

  static void Describe(engine::ClassDef<RunningScript>& d);
};

ENGINE_ENUM(RunningScript::T, {{"None", 0}, {"Left", 1}, {"Right", 2}})
