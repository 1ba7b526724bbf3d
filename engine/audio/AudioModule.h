#pragma once
// Step 7 for audio sources (playback clocks) and the world's audio log.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

struct AudioEvent {
  enum class Kind { Play, OneShot };
  Kind kind = Kind::Play;
  int64_t frame = 0;
  std::string source;  // path of the source's object
  std::string clip;
  float volume = 1.0f;  // the source's volume (a one-shot: times its scale)
};

class AudioModule : public WorldModule {
 public:
  explicit AudioModule(World&) {}

  const std::vector<AudioEvent>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // Entries of a kind, optionally only of one clip.
  int count(AudioEvent::Kind kind, const std::string& clip = "") const;

  // The sources created so far (removed ones test unset until the next late step).
  const std::vector<Ref<AudioSource>>& sources() const { return sources_; }
  // Told of every one-shot as it starts (the window's playback); none by default.
  using OneShotListener = std::function<void(AudioSource&, AudioClip&, float volumeScale)>;
  void setOneShotListener(OneShotListener l) { oneShotListener_ = std::move(l); }

  // Internal.
  void track(AudioSource& s);
  // A number no play had before: tells one play of a source from the next.
  uint64_t nextPlaySerial() { return ++playSerials_; }
  void oneShot(AudioSource& s, AudioClip& clip, float volumeScale) {
    if (oneShotListener_) oneShotListener_(s, clip, volumeScale);
  }
  void record(AudioEvent e) { log_.push_back(std::move(e)); }
  void onLateFrame(World& world, float scaledDt) override;

 private:
  std::vector<Ref<AudioSource>> sources_;
  std::vector<AudioEvent> log_;
  OneShotListener oneShotListener_;
  uint64_t playSerials_ = 0;
};

}  // namespace engine
