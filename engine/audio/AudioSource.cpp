/*
 * Keeps playback as state rather than producing sound: play zeroes the clock, takes a new serial
 * and logs an event, and the audio module's late step then drives advance, which wraps or stops at
 * the clip's length. One-shots leave that state alone and go to the log and the module's listener.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/audio/AudioModule.h"

namespace engine {

namespace {
// std::clamp would hand NaN back unchanged, so it is caught first.
float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void AudioSource::Describe(ClassDef<AudioSource>& d) {
  d.field("clip", &AudioSource::clip_).field("volume", &AudioSource::volume_).field("pitch", &AudioSource::pitch);
  d.field("loop", &AudioSource::loop).field("priority", &AudioSource::priority);
  d.field("playOnAwake", &AudioSource::playOnAwake);
  d.method("Play", &AudioSource::play).method("Stop", &AudioSource::stop);
}

void AudioSource::Awake() {
  volume_ = clampVolume(volume_);
  world().module<AudioModule>().track(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::setClip(AudioClip* clip) {
  // Stopping first keeps a running clock from being measured against the new clip's length.
  stop();
  clip_ = clip;
}

// A scene file may hold any number: reads clamp too.
float AudioSource::volume() const { return clampVolume(volume_); }

void AudioSource::setVolume(float v) { volume_ = clampVolume(v); }

bool AudioSource::ready(const char* what) const {
  if (isActive()) return true;
  world().log().warning(std::string(what) + " ignored: " + displayName() + " is not active");
  return false;
}

void AudioSource::play() {
  if (!ready("play")) return;
  if (!clip_) {
    world().log().warning("play ignored: " + displayName() + " has no clip");
    return;
  }
  auto& module = world().module<AudioModule>();
  module.track(*this);
  playing_ = true;
  clock_ = 0;
  playSerial_ = module.nextPlaySerial();
  module.record({AudioEvent::Kind::Play, world().frameCount(), object().path(), clip_->name, volume()});
}

void AudioSource::stop() {
  playing_ = false;
  clock_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!ready("one-shot")) return;
  if (!clip) {
    world().log().warning("one-shot ignored: no clip given to " + displayName());
    return;
  }
  // Only the lower end is bounded, so a one-shot may be logged above 1: volume 0.5 with scale 4
  // gives 2.
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  auto& module = world().module<AudioModule>();
  module.record({AudioEvent::Kind::OneShot, world().frameCount(), object().path(), clip->name, volume() * scale});
  module.oneShot(*this, *clip, scale);
}

void AudioSource::advance(int64_t ticks) {
  if (!playing_) return;
  // The sign of pitch is dropped, and an infinite or NaN pitch holds the clock still. At pitch
  // 1.5, a frame of 700 ticks adds 1050.
  const float speed = std::isfinite(pitch) ? std::fabs(pitch) : 0.0f;
  clock_ += speed == 1.0f ? ticks : static_cast<int64_t>(std::llround(static_cast<double>(ticks) * speed));
  const int64_t length = clip_ ? secondsToTicks(clip_->length) : 0;
  // Without a clip or a declared length there is no end to reach, so the source counts as playing
  // until stop is called.
  if (length <= 0 || clock_ < length) return;
  // The remainder keeps the overshoot, so loops do not drift: with a length of 42000, a clock of
  // 42350 continues at 350.
  if (loop) clock_ %= length;
  else stop();
}

ENGINE_CLASS(AudioSource)

}  // namespace engine
