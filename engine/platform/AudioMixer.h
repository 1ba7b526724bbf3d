#pragma once
// The window's mixer: it plays what the audio module holds. Each frame the
// main thread hands it the state of every shown source (update); the audio
// thread asks it for samples (mix). No SDL here, so tests and benchmarks run
// it without a device.
//
// Rules:
// - A source is heard while it is shown, enabled and playing a clip that has
//   a sound, at its volume (0..1), at speed |pitch| (0 to 4; 0 holds it
//   silent, as the module's clock holds), each play from the source's clock.
// - A looping source repeats its sound; a sound the file marks as a tune
//   repeats on any source until the module ends the play; any other sound
//   plays once, even if the module's declared length is longer.
// - A one-shot plays its sound once, at its source's current volume times its
//   scale (clamped to 0..1) and pitch, and ends early only when its source
//   stops being shown or enabled, or is removed.
// - Sources are mixed without position (every one is heard as 2D). Volume
//   changes glide over one mix buffer, so fades have no steps.
// - At most kAudibleVoices sound at once: the lowest priority numbers first,
//   newer first among equals; the others keep their place silently.
// - The master volume (0..1) multiplies the sum; muted, every sample is 0.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Sound.h"

namespace engine::platform {

constexpr int kAudibleVoices = 32;
constexpr float kMaxPlaybackSpeed = 4.0f;

// What a shown source wants heard.
struct SourceState {
  uintptr_t source = 0;    // identity of the source
  uint64_t playSerial = 0;  // its current play
  std::shared_ptr<const Sound> sound;  // null: not playing (or a clip without a sound)
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  int priority = 128;
  double clock = 0;  // seconds into its clip, as the module counts
};

struct OneShotStart {
  uintptr_t source = 0;
  std::shared_ptr<const Sound> sound;
  float scale = 1.0f;
};

class AudioMixer {
 public:
  explicit AudioMixer(int outputRate);

  int rate() const { return rate_; }
  // Any thread.
  void setMaster(float volume, bool muted);
  float master() const;

  // Main thread, after a frame: every shown source, and the one-shots begun since the last call.
  void update(const std::vector<SourceState>& sources, const std::vector<OneShotStart>& shots);
  // Audio thread: the next `frames` output samples (mono).
  void mix(float* out, int frames);
  void mix(int16_t* out, int frames);

  // Samples mixed so far.
  int64_t framesMixed() const { return framesMixed_.load(); }
  // Voices sounding or waiting (finished plays excluded).
  int voices() const;

  // When each voice began, in output samples (the latest 1024), for tests and diagnostics.
  struct Start {
    std::string clip;
    int64_t frame = 0;
    bool oneShot = false;
  };
  std::vector<Start> starts() const;

 private:
  struct Voice {
    uintptr_t source = 0;
    uint64_t serial = 0;
    bool oneShot = false;
    std::shared_ptr<const Sound> sound;
    double pos = 0;  // in the sound's samples
    float volume = 0, scale = 1, heard = 0;  // heard: the gain the last buffer ended at
    float speed = 1;
    bool loop = false;
    int priority = 128;
    uint64_t order = 0;
    bool finished = false;  // a play that ran out while the source still plays it
    bool started = false;   // its start is recorded once it is first mixed
  };
  void mixVoice(Voice& v, float* out, int frames, bool audible);
  void noteStart(const Voice& v, int64_t frame);

  const int rate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  std::vector<size_t> order_;
  std::vector<Start> starts_;
  uint64_t nextOrder_ = 0;
  float master_ = 1.0f;
  std::atomic<int64_t> framesMixed_{0};
};

}  // namespace engine::platform
