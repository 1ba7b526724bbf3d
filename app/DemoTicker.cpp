/*
 * Turns its object each frame in proportion to the frame's length, while the sequence begun in
 * Start logs count, time and heading after each wait.
 */
#include "DemoTicker.h"

#include "engine/core/Describe.h"
#include "engine/core/Values.h"

using engine::formatFloat;

void DemoTicker::Start() {
  world().log().info("demo: " + object().name() + " started in scene \"" + world().activeSceneName() + "\"");
  start(Tick());
}

void DemoTicker::Update() { object().rotate(engine::Vec3(0, degreesPerSecond * world().frameTime(), 0)); }

engine::Seq DemoTicker::Tick() {
  while (true) {
    // The period is read again on every round, so a changed value counts from the next wait.
    co_await engine::wait(period);
    ++ticks;
    world().log().info("demo: tick " + std::to_string(ticks) + " at " + formatFloat(world().time()) +
                       " s, heading " + formatFloat(object().eulerAngles().y));
  }
}

void DemoTicker::Describe(engine::ClassDef<DemoTicker>& d) {
  d.field("degreesPerSecond", &DemoTicker::degreesPerSecond).field("period", &DemoTicker::period);
}

ENGINE_CLASS(DemoTicker)
