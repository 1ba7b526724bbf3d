#pragma once
// The starter-choice scene "Tutorial": a timed monologue, then a tap on one
// of the three starter models makes it the lead of the story party (only
// while the party's first slot is empty) and the scene returns to "Menu".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

class Tut : public engine::Component {
  ENGINE_COMPONENT(Tut)
 public:
  // The professor's animator; not used.
  engine::Ref<engine::Animator> PelliversAnim;
  // The Dreltal model's animator: "One" on a timer, then "Idle".
  engine::Ref<engine::Animator> DrelAnim;
  // The monologue line.
  engine::Ref<engine::Text> txt;
  // The choice prompt.
  engine::Ref<engine::Text> txt2;
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  // The monologue camera and the choice-view camera.
  engine::Ref<engine::Object> cam;
  engine::Ref<engine::Object> cam2;

  // Fades in, starts the monologue and the Dreltal animation timer.
  void Start() override;
  // A tap on a starter starts the choice; Space toggles fast-forward.
  void Update() override;
  // Sets the trigger "One", then "Idle" a second later.
  void V();
  void Z();
  // The monologue.
  engine::Seq X();
  // The choice of species `b`, its farewell and the return to the menu.
  engine::Seq K(std::string b);

  static void Describe(engine::ClassDef<Tut>& d);
};
