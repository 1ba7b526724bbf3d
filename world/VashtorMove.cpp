#include "world/VashtorMove.h"

void VashtorMove::OnEnable() {
  // TODO
}

void VashtorMove::FixedUpdate() {
  // TODO
}

void VashtorMove::TurnStep() {
  // TODO
}

void VashtorMove::XXXV() {
  // TODO
}

void VashtorMove::Describe(engine::ClassDef<VashtorMove>& d) {
  d.field("speed", &VashtorMove::speed)
      .field("VBGH", &VashtorMove::VBGH);
  d.method("TurnStep", &VashtorMove::TurnStep)
      .method("XXXV", &VashtorMove::XXXV);
}

ENGINE_REGISTER(VashtorMove)
