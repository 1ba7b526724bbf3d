#include "world/RunningScript.h"

void RunningScript::Start() {
  // TODO
}

void RunningScript::FixedUpdate() {
  // TODO
}

engine::Seq RunningScript::Cycle() {
  co_return;  // TODO
}

void RunningScript::Describe(engine::ClassDef<RunningScript>& d) {
  d.field("seconds", &RunningScript::seconds)
      .field("forwardSpeed", &RunningScript::forwardSpeed)
      .field("Turn", &RunningScript::Turn);
}

ENGINE_REGISTER(RunningScript)
