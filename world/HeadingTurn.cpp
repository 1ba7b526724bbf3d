/*
 * Works out headings in degrees and turns objects to them, at once or gradually. easeToward is the
 * coroutine for a gradual turn, and Turns::begin starts such coroutines on a host and caps how
 * many run together.
 */
#include "world/HeadingTurn.h"

#include <cmath>

#include "engine/core/World.h"

namespace heading {

float goal(int k, float present) {
  switch (k) {
    case 0: return 90.0f;
    case 1: return -90.0f;
    case 2: return 0.0f;
    case 3: return 180.0f;
    case 4: return present + 45.0f;
    default: return present - 45.0f;
  }
}

float away(int r, float present) {
  switch (r) {
    case 0: return present - 180.0f;
    case 1: return present - 90.0f;
    default: return present + 90.0f;
  }
}

bool reached(float current, float goal) {
  // The remainder keeps its sign and lies between -360 and 360, so one shift gives the shortest
  // arc: from 359.8 to 0 the difference is -359.8, then 0.2, which counts as reached.
  float d = std::fmod(goal - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::fabs(d) < kReachedDegrees;
}

void turnAway(engine::Object& o, engine::Random& random) {
  int r = random.rangeInt(0, 3);
  engine::Vec3 e = o.eulerAngles();
  o.setEulerAngles(engine::Vec3(e.x, away(r, e.y), e.z));
}

engine::Seq easeToward(engine::Ref<engine::Object> o, float goalHeading) {
  // The target has zero pitch and roll, so easing also levels a tilted object.
  const engine::Quat target = engine::eulerToQuat(engine::Vec3(0, goalHeading, 0));
  while (o.isSet()) {
    const engine::Quat now = o->rotation();
    if (reached(engine::yawDegrees(now), goalHeading)) break;
    // Each frame covers a share of the remaining turn, 1.4 percent at 0.02 s, so the turn slows
    // near its goal and relies on the tolerance in reached to end.
    o->setRotation(engine::slerp(now, target, 0.7f * o->world().frameTime()));
    co_await engine::nextFrame();
  }
}

void Turns::begin(engine::Component& host, engine::Seq turn) {
  // Finished turns go first, so they neither count toward the cap nor cost a running turn its
  // place.
  std::erase_if(turns_, [](const engine::SeqHandle& h) { return !h.running(); });
  if (turns_.size() >= kMaxTurns) {
    host.stop(turns_.front());
    turns_.erase(turns_.begin());
  }
  engine::SeqHandle h = host.start(std::move(turn));
  // A turn that has already ended once start returns is not kept.
  if (h.running()) turns_.push_back(h);
}

size_t Turns::running() const {
  size_t n = 0;
  for (const auto& h : turns_)
    if (h.running()) ++n;
  return n;
}

}  // namespace heading
