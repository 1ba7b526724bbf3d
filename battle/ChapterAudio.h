#pragma once
// The chapter's two audio sources as the battle uses them: the music source
// and the sound-effect source. The story scene manager (Manager, in the story
// world) derives from it and is the only one; a scene cannot make one. Found
// by type as the manager itself is.
#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"

class ChapterAudio : public engine::Component {
  ENGINE_COMPONENT(ChapterAudio)
 public:
  engine::Ref<engine::AudioSource> BackGroundAudio;
  engine::Ref<engine::AudioSource> SFX;

  static void Describe(engine::ClassDef<ChapterAudio>& d);

 protected:
  ChapterAudio() = default;
};
