#pragma once
// Plays the "Downer" animation and hides the experience bar for a while.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"

class JustDowner : public engine::Component {
  ENGINE_COMPONENT(JustDowner)
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> xpvar;

  // Plays "Downer" and starts the hide.
  void P();
  // Hides the bar for 3 seconds.
  engine::Seq HideBar();

  static void Describe(engine::ClassDef<JustDowner>& d);
};
