/*
 * Registers the component and exposes its two audio sources under their own names.
 */
#include "battle/ChapterAudio.h"

#include "engine/core/Describe.h"

void ChapterAudio::Describe(engine::ClassDef<ChapterAudio>& d) {
  d.field("BackGroundAudio", &ChapterAudio::BackGroundAudio).field("SFX", &ChapterAudio::SFX);
}

ENGINE_CLASS(ChapterAudio)
