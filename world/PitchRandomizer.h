#pragma once
// Random pitch and volume for its audio source at every enabling.
#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"

class PitchRandomizer : public engine::Component {
  ENGINE_COMPONENT(PitchRandomizer)
 public:
  engine::Ref<engine::AudioSource> a;

  // Takes its audio source.
  void Awake() override;
  // Random pitch and volume.
  void OnEnable() override;

  static void Describe(engine::ClassDef<PitchRandomizer>& d);
};
