#pragma once
// Heading turns shared by the wandering and turning creatures: the random goal
// headings, the instant turn away from an obstacle, and a gradual turn that
// eases the rotation toward a heading frame by frame.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace heading {

// Within this many degrees a gradual turn counts as arrived.
inline constexpr float kReachedDegrees = 0.5f;
// At most this many gradual turns act on one object; a new one past it ends the oldest.
inline constexpr size_t kMaxTurns = 8;

// k in 0..5: 90, -90, 0, 180, present + 45, present - 45.
float goal(int k, float present);
// r in 0..2: present - 180, present - 90, present + 90.
float away(int r, float present);
// Whether two headings agree within kReachedDegrees, whatever turns of 360 apart.
bool reached(float current, float goal);
// Turns at once to a random heading away (one draw among 0, 1, 2), keeping pitch and roll.
void turnAway(engine::Object& o, engine::Random& random);
// Every frame until the heading is reached: slerp toward the heading by 0.7 × frame time.
engine::Seq easeToward(engine::Ref<engine::Object> o, float goalHeading);

// The gradual turns running on one object, oldest first.
class Turns {
 public:
  void begin(engine::Component& host, engine::Seq turn);
  size_t running() const;

 private:
  std::vector<engine::SeqHandle> turns_;
};

}  // namespace heading
