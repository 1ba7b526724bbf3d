/*
 * Plays an animation and starts a sequence that hides the experience bar, then shows it again
 * three seconds later.
 */
#include "world/JustDowner.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void JustDowner::P() {
  anim->PlayFromStart("Downer");
  start(HideBar());
}

engine::Seq JustDowner::HideBar() {
  engine::Ref<engine::Object> bar = xpvar.isSet() ? xpvar : engine::Ref<engine::Object>(world().find("XPBar"));
  if (!bar.isSet()) {
    world().log().warning("JustDowner on " + object().path() + ": no xpvar and no object named \"XPBar\" to hide");
    co_return;
  }
  bar->hide();
  co_await engine::wait(3);
  // Tested again after the wait, since the bar may have gone from the scene in those three
  // seconds.
  if (bar.isSet()) bar->show();
}

void JustDowner::Describe(engine::ClassDef<JustDowner>& d) {
  d.field("anim", &JustDowner::anim)
      .field("xpvar", &JustDowner::xpvar);
  d.method("P", &JustDowner::P);
}

ENGINE_CLASS(JustDowner)
