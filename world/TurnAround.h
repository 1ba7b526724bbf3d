#pragma once
// A creature that turns in place at random.
#include "engine/core/Component.h"
#include "world/HeadingTurn.h"

class TurnAround : public engine::Component {
  ENGINE_COMPONENT(TurnAround)
 public:
  // Begins the turn cycle.
  void OnEnable() override;
  // An instant random turn, then the cycle again unless it already runs.
  void Turn();
  // Random wait, random gradual turn, again.
  engine::Seq Cycle();
  // Turns gradually toward a heading.
  engine::Seq TurnToward(float heading);

  static void Describe(engine::ClassDef<TurnAround>& d);

 private:
  // Starts the cycle; one runs at a time.
  void startCycle();

  heading::Turns turns_;
  engine::SeqHandle cycle_;
};
