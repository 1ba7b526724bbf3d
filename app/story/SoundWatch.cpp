/*
 * Walks the audio log from a saved position, so a later look takes up only newer entries, and
 * writes one narration line for each unless the same source's music merely starts again.
 */
#include "app/story/SoundWatch.h"

#include "engine/core/Object.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/core/World.h"

namespace story {

void SoundWatch::observe(engine::World& world, Narration& out) {
  const auto& log = world.module<engine::AudioModule>().log();
  if (next_ > log.size()) next_ = 0;  // the log was cleared
  for (; next_ < log.size(); ++next_) {
    const engine::AudioEvent& e = log[next_];
    if (e.kind == engine::AudioEvent::Kind::OneShot) {
      out.detail("Sound: " + e.clip);
      continue;
    }
    // A looping clip is music; a single play is an effect.
    engine::Object* source = engine::InputScript::objectAt(world, e.source);
    // An entry whose source or player cannot be found falls through to the music path.
    auto* player = source ? source->getComponent<engine::AudioSource>() : nullptr;
    if (player && !player->loop) {
      out.detail("Sound: " + e.clip);
      continue;
    }
    // A new source gets an empty string here, so its first named clip differs and is told.
    std::string& last = playing_[e.source];
    if (last == e.clip) continue;
    last = e.clip;
    out.story("Music: " + e.clip);
  }
}

}  // namespace story
