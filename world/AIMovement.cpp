/*
 * Moves a creature in the mode set by Moveable. Two timed cycles begun on enabling drive it: one
 * flips the shared move flag and the animator's Walk and Idle, the other picks new headings.
 * FixedUpdate reads that flag to decide whether to step. Start has to record the height first,
 * since the fixed-height mode writes it back at every physics step.
 */
#include "world/AIMovement.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

void AIMovement::Start() {
  if (Moveable == T::No) vec = object().position();
  if (Moveable == T::YOnly) spotY = object().position().y;
  myFwd = -object().forward();
  findAnimator();
}

void AIMovement::findAnimator() {
  engine::Animator* a = object().getComponent<engine::Animator>();
  if (!a) a = object().getComponentInChildren<engine::Animator>();
  if (!a) a = object().addComponent<engine::Animator>();
  anim = a;
}

void AIMovement::OnEnable() {
  // ForwardOnly gets neither cycle; the last line of FixedUpdate moves it without looking at the
  // move flag.
  if (Moveable == T::ForwardOnly) return;
  start(TurnCycle(3.0f));
  WalkCycle();
}

void AIMovement::WalkCycle() {
  // Covers a call that comes before Start has filled anim.
  if (!anim.isSet()) findAnimator();
  int d = world().random().rangeInt(3, 7);
  move = !move;
  anim->SetBool("Walk", move);
  anim->SetBool("Idle", !move);
  callLater("WalkCycle", static_cast<float>(d));
}

engine::Seq AIMovement::TurnCycle(float wait) {
  co_await engine::wait(wait);
  for (;;) {
    int k = world().random().rangeInt(0, 6);
    int w = world().random().rangeInt(3, 5);
    float present = object().eulerAngles().y;
    // The turn is not awaited: the loop waits w seconds from here, whether or not the turn has
    // ended.
    turns_.begin(*this, TurnToward(heading::goal(k, present)));
    co_await engine::wait(static_cast<float>(w));
  }
}

engine::Seq AIMovement::TurnToward(float goal) {
  co_await heading::easeToward(engine::Ref<engine::Object>(&object()), goal);
}

void AIMovement::ObstacleTurn() {
  heading::turnAway(object(), world().random());
}

void AIMovement::FixedUpdate() {
  const float dt = world().frameTime();
  engine::Object& o = object();
  if (move && Moveable != T::No) {
    // The look ahead comes before the step, so a turn made here already steers this step.
    if (engine::Physics::raycast(world(), o.position(), o.forward(), 2.0f)) ObstacleTurn();
    o.translate(engine::Vec3(0, 0, 1) * (speed * dt), true);
  }
  if (Moveable == T::YOnly) {
    engine::Vec3 p = o.position();
    o.setPosition(engine::Vec3(p.x, spotY, p.z));
  }
  if (Moveable == T::ForwardOnly) o.translate(myFwd * (speed * dt), true);
}

void AIMovement::Describe(engine::ClassDef<AIMovement>& d) {
  d.field("anim", &AIMovement::anim)
      .field("P", &AIMovement::P)
      .field("timer", &AIMovement::timer)
      .field("speed", &AIMovement::speed)
      .field("Moveable", &AIMovement::Moveable)
      .field("spotY", &AIMovement::spotY);
  d.method("WalkCycle", &AIMovement::WalkCycle);
}

ENGINE_CLASS(AIMovement)
