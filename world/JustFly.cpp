/*
 * Raises the "Fly" flag once at start; the object needs an animator, which is used untested.
 */
#include "world/JustFly.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"

void JustFly::Start() {
  engine::Ref<engine::Animator> anim(getComponent<engine::Animator>());
  anim->SetBool("Fly", true);
}

void JustFly::Describe(engine::ClassDef<JustFly>& d) {
  (void)d;
}

ENGINE_CLASS(JustFly)
