#pragma once
// A creature that turns in place at random.
#include "engine/core/Component.h"
#include "world/HeadingTurn.h"

class TurnAround : public engine::Component {
  ENGINE_COMPONENT(TurnAround)
 public:
  // Begins the turn cycle.
  void OnEnable() override;
  // An instant random turn, then a new cycle.
  void Turn();
  // Random wait, random gradual turn, again.
  engine::Seq Cycle();
  // Turns gradually toward a heading.
  engine::Seq TurnToward(float heading);

  static void Describe(engine::ClassDef<TurnAround>& d);

 private:
  heading::Turns turns_;
};
