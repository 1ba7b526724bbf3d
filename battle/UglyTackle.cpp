#include "battle/UglyTackle.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void UglyTackle::Start() { origSpot = object().position(); }

// The two phase flags mark the lunge; the model itself is not moved.
engine::Seq UglyTackle::Tackle() {
  lerp2 = false;
  lerp = true;
  co_await engine::wait(0.6f);
  lerp = false;
  lerp2 = true;
  co_await engine::wait(0.6f);
  lerp2 = false;
}

void UglyTackle::Describe(engine::ClassDef<UglyTackle>& d) {
  d.field("HitSpot", &UglyTackle::HitSpot);
  d.method("Tackle", &UglyTackle::Tackle);
}

ENGINE_CLASS(UglyTackle)
