#include "world/JustDowner.h"

void JustDowner::P() {
  // TODO
}

engine::Seq JustDowner::HideBar() {
  co_return;  // TODO
}

void JustDowner::Describe(engine::ClassDef<JustDowner>& d) {
  d.field("anim", &JustDowner::anim)
      .field("xpvar", &JustDowner::xpvar);
  d.method("P", &JustDowner::P);
}

ENGINE_REGISTER(JustDowner)
