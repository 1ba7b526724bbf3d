#include "world/PitchRandomizer.h"

void PitchRandomizer::Awake() {
  // TODO
}

void PitchRandomizer::OnEnable() {
  // TODO
}

void PitchRandomizer::Describe(engine::ClassDef<PitchRandomizer>& d) {
  (void)d;
}

ENGINE_REGISTER(PitchRandomizer)
