#include "screens/CenterTrigger.h"

void CenterTrigger::Awake() {
  // TODO
}

void CenterTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq CenterTrigger::T() {
  co_return;  // TODO
}

void CenterTrigger::Checker(int s) {
  // TODO
}

void CenterTrigger::Describe(engine::ClassDef<CenterTrigger>& d) {
  d.field("s1", &CenterTrigger::s1)
      .field("s2", &CenterTrigger::s2)
      .field("s3", &CenterTrigger::s3)
      .field("s4", &CenterTrigger::s4)
      .field("s5", &CenterTrigger::s5)
      .field("s6", &CenterTrigger::s6)
      .field("nurseAnim", &CenterTrigger::nurseAnim);
  d.method("T", &CenterTrigger::T)
      .method("Checker", &CenterTrigger::Checker);
}

ENGINE_REGISTER(CenterTrigger)
