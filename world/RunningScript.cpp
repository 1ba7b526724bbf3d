/*
 * Start launches an endless turning cycle while FixedUpdate moves the object along its current
 * forward, so each turn redirects the run.
 */
#include "world/RunningScript.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void RunningScript::Start() {
  // Must be set before the cycle, which turns the object through t.
  t = &object();
  start(Cycle());
}

engine::Seq RunningScript::Cycle() {
  for (;;) {
    co_await engine::wait(seconds);
    // Read after each wait; None keeps the run straight.
    if (Turn == T::Right) t->rotate(engine::Vec3(0, 90, 0), true);
    if (Turn == T::Left) t->rotate(engine::Vec3(0, -90, 0), true);
  }
}

void RunningScript::FixedUpdate() {
  engine::Object& o = object();
  o.setPosition(o.position() + o.forward() * (forwardSpeed * world().frameTime()));
}

void RunningScript::Describe(engine::ClassDef<RunningScript>& d) {
  d.field("seconds", &RunningScript::seconds)
      .field("forwardSpeed", &RunningScript::forwardSpeed)
      .field("Turn", &RunningScript::Turn);
}

ENGINE_CLASS(RunningScript)
