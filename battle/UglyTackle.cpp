#include "battle/UglyTackle.h"

void UglyTackle::Start() {
  // TODO
}

engine::Seq UglyTackle::Tackle() {
  co_return;  // TODO
}

void UglyTackle::Describe(engine::ClassDef<UglyTackle>& d) {
  d.field("HitSpot", &UglyTackle::HitSpot);
  d.method("Tackle", &UglyTackle::Tackle);
}

ENGINE_REGISTER(UglyTackle)
