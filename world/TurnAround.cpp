/*
 * Keeps a creature turning by an endless cycle of random waits and gradual turns, which Turn can
 * also restart after an instant turn.
 */
#include "world/TurnAround.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void TurnAround::OnEnable() { startCycle(); }

void TurnAround::Turn() {
  heading::turnAway(object(), world().random());
  startCycle();
}

void TurnAround::startCycle() {
  // Without this check, each enabling or Turn call could add another cycle beside the running one.
  if (cycle_.running()) return;
  cycle_ = start(Cycle());
}

engine::Seq TurnAround::Cycle() {
  for (;;) {
    int s = world().random().rangeInt(3, 10);
    co_await engine::wait(static_cast<float>(s));
    int k = world().random().rangeInt(0, 6);
    // The turn is handed to turns_ and not awaited, so the next wait begins at once.
    turns_.begin(*this, TurnToward(heading::goal(k, object().eulerAngles().y)));
  }
}

engine::Seq TurnAround::TurnToward(float goal) {
  co_await heading::easeToward(engine::Ref<engine::Object>(&object()), goal);
}

void TurnAround::Describe(engine::ClassDef<TurnAround>& d) {
  d.method("Turn", &TurnAround::Turn);
}

ENGINE_CLASS(TurnAround)
