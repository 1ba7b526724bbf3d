#pragma once
// A legacy clip player: one clip with an optional length, restarted by play(),
// optionally played each time its object is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
  ENGINE_COMPONENT(Animation)
 public:
  static void Describe(ClassDef<Animation>& d);

  std::string clip;               // the clip's name, for the log
  float length = 0.0f;            // seconds; 0 = plays until stopped
  bool loop = false;
  bool playAutomatically = false;  // play each time it becomes active

  // Restarts the clip from its beginning.
  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  float time() const { return static_cast<float>(ticksToSeconds(clock_)); }
  // Frames in which a play began.
  const std::vector<int64_t>& plays() const { return plays_; }

  void Awake() override;
  void OnEnable() override;

  // Step 7.
  void advance(int64_t ticks);

 private:
  bool playing_ = false;
  int64_t clock_ = 0;
  std::vector<int64_t> plays_;
};

}  // namespace engine
