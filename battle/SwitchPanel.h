#pragma once
// The creature switch panel of a story battle: six party buttons, each
// pressable only for a creature that can still fight.
#include "engine/core/Component.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

class StoryHub;
class BattleHud;

class SwitchPanel : public engine::Component {
  ENGINE_COMPONENT(SwitchPanel)
 public:
  engine::Ref<StoryHub> p;
  engine::Ref<BattleHud> ui;  // not used
  engine::Ref<engine::Animator> a;
  engine::Ref<engine::Text> t1;
  engine::Ref<engine::Text> t2;
  engine::Ref<engine::Text> t3;
  engine::Ref<engine::Text> t4;
  engine::Ref<engine::Text> t5;
  engine::Ref<engine::Text> t6;
  engine::Ref<engine::Button> b1;
  engine::Ref<engine::Button> b2;
  engine::Ref<engine::Button> b3;
  engine::Ref<engine::Button> b4;
  engine::Ref<engine::Button> b5;
  engine::Ref<engine::Button> b6;

  // Finds the story hub.
  void Awake() override;
  // Plays the panel's slide-up from its start and sets the buttons.
  void OnEnable() override;

  // Each party button by its slot and its creature's stored health: empty
  // "--", fainted "Fainted", both not pressable; any other creature pressable
  // and labelled with its species.
  void CheckAvailability();
  // Hides the panel.
  void TurnOff();
  // Do nothing.
  void Check();
  void CheckAvailability2();

  static void Describe(engine::ClassDef<SwitchPanel>& d);
};
