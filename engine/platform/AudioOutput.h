#pragma once
// The world's audio heard through SDL's audio device: 22050 samples a second,
// mono, 16 bits, mixed by AudioMixer from the audio module's sources after
// every frame (sync). Sounds come from content/audio/ (Sound.h). The driver
// is SDL's choice, or SDL_AUDIODRIVER's (its "disk" driver writes the samples
// to SDL_DISKAUDIOFILE, which the tests read). Only the window opens one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioMixer.h"
#include "engine/platform/Sound.h"

namespace engine {
class World;
}

namespace engine::platform {

constexpr int kOutputRate = 22050;

// Every shown, enabled source of the world as the mixer takes it, its sound
// from `sounds` (appended to `out`, which is cleared first).
void sourceStates(World& world, SoundLibrary& sounds, std::vector<SourceState>& out);

class AudioOutput {
 public:
  // Opens the device at the settings' "volume" and "mute". When none opens,
  // logs a warning and goes on silent.
  explicit AudioOutput(World& world);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool open() const { return device_ != 0; }
  // After each frame: the sources as the module holds them, and the frame's one-shots.
  void sync();

  AudioMixer& mixer() { return mixer_; }
  SoundLibrary& sounds() { return sounds_; }

 private:
  World& world_;
  SoundLibrary sounds_;
  AudioMixer mixer_;
  std::vector<OneShotStart> shots_;
  std::vector<SourceState> states_;
  uint32_t device_ = 0;
};

}  // namespace engine::platform
