#pragma once
// A recording audio source: clip, playing flag and playback clock, loop,
// volume (clamped to 0..1), pitch and priority. Plays and one-shots go to the
// world's audio log (AudioModule).
#include <cstdint>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  static void Describe(ClassDef<AudioSource>& d);

  bool loop = false;
  float pitch = 1.0f;       // playback speed; the clock runs at scaled time × |pitch|
  int priority = 128;
  bool playOnAwake = false;  // play each time it becomes active

  AudioClip* clip() const { return clip_; }
  // Stops the source, even for the clip it already holds.
  void setClip(AudioClip* clip);
  float volume() const;
  // Clamped to 0..1; NaN reads 0.
  void setVolume(float v);

  // Starts the clip from its beginning (logged). An inactive source or one
  // without a clip plays nothing and logs a warning.
  void play();
  void stop();
  // Plays a clip once over whatever the source is doing; the source's own
  // clip, playing flag and clock stay as they are.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);

  bool isPlaying() const { return playing_; }
  // Changes at every play (unique in the world); 0 before the first.
  uint64_t playSerial() const { return playSerial_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(ticksToSeconds(clock_)); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Step 7: a non-looping play ends when the clock passes the clip's declared length.
  void advance(int64_t ticks);

 private:
  bool ready(const char* what) const;

  AudioClip* clip_ = nullptr;
  float volume_ = 1.0f;
  bool playing_ = false;
  int64_t clock_ = 0;
  uint64_t playSerial_ = 0;
};

}  // namespace engine
