#include "battle/SwitchPanel.h"

void SwitchPanel::Awake() {
  // TODO
}

void SwitchPanel::OnEnable() {
  // TODO
}

void SwitchPanel::CheckAvailability() {
  // TODO
}

void SwitchPanel::TurnOff() {
  // TODO
}

void SwitchPanel::Check() {
  // TODO
}

void SwitchPanel::CheckAvailability2() {
  // TODO
}

void SwitchPanel::Describe(engine::ClassDef<SwitchPanel>& d) {
  using S = SwitchPanel;
  d.field("a", &S::a)
      .field("t1", &S::t1)
      .field("t2", &S::t2)
      .field("t3", &S::t3)
      .field("t4", &S::t4)
      .field("t5", &S::t5)
      .field("t6", &S::t6)
      .field("b1", &S::b1)
      .field("b2", &S::b2)
      .field("b3", &S::b3)
      .field("b4", &S::b4)
      .field("b5", &S::b5)
      .field("b6", &S::b6);
  d.method("CheckAvailability", &S::CheckAvailability)
      .method("TurnOff", &S::TurnOff)
      .method("Check", &S::Check)
      .method("CheckAvailability2", &S::CheckAvailability2);
}

ENGINE_REGISTER(SwitchPanel)
