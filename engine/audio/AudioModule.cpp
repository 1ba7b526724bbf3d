/*
 * Advances the clocks of tracked, active sources in the late step, then drops references that are
 * no longer set; the event log can be counted by kind and clip.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

int AudioModule::count(AudioEvent::Kind kind, const std::string& clip) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

void AudioModule::track(AudioSource& s) {
  // A second entry for one source would advance its clock twice per frame.
  for (auto& r : sources_)
    if (r.get() == &s) return;
  sources_.emplace_back(&s);
}

void AudioModule::onLateFrame(World& world, float) {
  const int64_t ticks = world.clock().frameTicks;
  for (auto& r : sources_)
    if (AudioSource* s = r.get(); s && s->isActive()) s->advance(ticks);
  sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](auto& r) { return !r.isSet(); }),
                 sources_.end());
}

}  // namespace engine
