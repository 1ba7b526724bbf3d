#pragma once
// The demo scene's one behaviour: turns its object and reports once a second,
// so a run of the demo shows the clock, sequences and the log at work.
#include "engine/core/Object.h"
#include "engine/core/World.h"

class DemoTicker : public engine::Component {
  ENGINE_COMPONENT(DemoTicker)
 public:
  float degreesPerSecond = 45;
  float period = 1;
  int ticks = 0;
  void Start() override;
  void Update() override;
  engine::Seq Tick();
  static void Describe(engine::ClassDef<DemoTicker>& d);
};
