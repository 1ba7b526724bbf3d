#include "frontend/ScreenOne.h"

void ScreenOne::Awake() {
  // TODO
}

void ScreenOne::OnEnable() {
  // TODO
}

void ScreenOne::Update() {
  // TODO
}

engine::Seq ScreenOne::Schedule() {
  co_return;  // TODO
}

void ScreenOne::Describe(engine::ClassDef<ScreenOne>& d) {
  d.field("guyAnim", &ScreenOne::guyAnim);
}

ENGINE_REGISTER(ScreenOne)
