#include "world/FPSControllerNEW.h"

void FPSControllerNEW::Awake() {
  // TODO
}

void FPSControllerNEW::FixedUpdate() {
  // TODO
}

void FPSControllerNEW::Update() {
  // TODO
}

void FPSControllerNEW::ToggleCrouch() {
  // TODO
}

void FPSControllerNEW::Jump() {
  // TODO
}

void FPSControllerNEW::Describe(engine::ClassDef<FPSControllerNEW>& d) {
  d.field("gravity", &FPSControllerNEW::gravity)
      .field("forwardSpeed", &FPSControllerNEW::forwardSpeed)
      .field("jumpSpeed", &FPSControllerNEW::jumpSpeed)
      .field("canWalk", &FPSControllerNEW::canWalk)
      .field("editor", &FPSControllerNEW::editor)
      .field("moveFJ", &FPSControllerNEW::moveFJ)
      .field("bodyAnim", &FPSControllerNEW::bodyAnim)
      .field("a_source", &FPSControllerNEW::a_source)
      .field("character", &FPSControllerNEW::character);
  d.method("ToggleCrouch", &FPSControllerNEW::ToggleCrouch)
      .method("Jump", &FPSControllerNEW::Jump);
}

ENGINE_REGISTER(FPSControllerNEW)
