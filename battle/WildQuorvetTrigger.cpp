#include "battle/WildQuorvetTrigger.h"

#include "battle/MoveList_Story.h"

void WildQuorvetTrigger::Start() {
  // TODO
}

void WildQuorvetTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void WildQuorvetTrigger::OnTriggerStay(engine::Collider& other) {
  // TODO
}

void WildQuorvetTrigger::OnTriggerExit(engine::Collider& other) {
  // TODO
}

void WildQuorvetTrigger::Describe(engine::ClassDef<WildQuorvetTrigger>& d) {
  d.field("PossibleQuorvet", &WildQuorvetTrigger::PossibleQuorvet)
      .field("lowestPossibleLevel", &WildQuorvetTrigger::lowestPossibleLevel)
      .field("highestPossibleLevel", &WildQuorvetTrigger::highestPossibleLevel)
      .field("bT", &WildQuorvetTrigger::bT);
}

ENGINE_REGISTER(WildQuorvetTrigger)
