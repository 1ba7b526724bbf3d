/*
 * Gives the audio source a new pitch and volume at each enabling; Awake must have found the source
 * before OnEnable uses it.
 */
#include "world/PitchRandomizer.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void PitchRandomizer::Awake() {
  a = getComponent<engine::AudioSource>();
}

void PitchRandomizer::OnEnable() {
  a->pitch = world().random().rangeFloat(0.5f, 1.5f);
  a->setVolume(world().random().rangeFloat(0.25f, 0.4f));
}

void PitchRandomizer::Describe(engine::ClassDef<PitchRandomizer>& d) {
  (void)d;
}

ENGINE_CLASS(PitchRandomizer)
