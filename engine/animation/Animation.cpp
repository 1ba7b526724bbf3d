/*
 * Runs a simple clip clock in integer ticks. Awake and play() register the component with the
 * AnimationModule, which then calls advance() each frame while it is active; play() restarts the
 * clock and logs the frame.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/animation/AnimationModule.h"

namespace engine {

void Animation::Describe(ClassDef<Animation>& d) {
  d.field("clip", &Animation::clip).field("length", &Animation::length).field("loop", &Animation::loop);
  d.field("playAutomatically", &Animation::playAutomatically);
  d.method("Play", &Animation::play).method("Stop", &Animation::stop);
}

void Animation::Awake() { world().module<AnimationModule>().track(*this); }

void Animation::OnEnable() {
  if (playAutomatically) play();
}

void Animation::play() {
  // Repeated registration is harmless, as track() ignores a component it already holds.
  world().module<AnimationModule>().track(*this);
  playing_ = true;
  clock_ = 0;
  plays_.push_back(world().frameCount());
}

void Animation::advance(int64_t ticks) {
  if (!playing_) return;
  clock_ += ticks;
  // A zero length means no end, and the test below also keeps the modulo from dividing by zero.
  const int64_t len = length > 0 ? secondsToTicks(length) : 0;
  if (len == 0 || clock_ < len) return;
  // The overshoot is kept when looping: at length 100, a clock of 120 becomes 20. Without looping
  // it stays at 120, so time() can end slightly past the length.
  if (loop) clock_ %= len;
  else playing_ = false;
}

ENGINE_CLASS(Animation)

}  // namespace engine
