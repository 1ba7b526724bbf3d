#include "world/JustFly.h"

void JustFly::Start() {
  // TODO
}

void JustFly::Describe(engine::ClassDef<JustFly>& d) {
  (void)d;
}

ENGINE_REGISTER(JustFly)
