#include "world/AIMovement.h"

void AIMovement::Start() {
  // TODO
}

void AIMovement::OnEnable() {
  // TODO
}

void AIMovement::FixedUpdate() {
  // TODO
}

void AIMovement::WalkCycle() {
  // TODO
}

engine::Seq AIMovement::TurnCycle(float wait) {
  co_return;  // TODO
}

engine::Seq AIMovement::TurnToward(float heading) {
  co_return;  // TODO
}

void AIMovement::ObstacleTurn() {
  // TODO
}

void AIMovement::Describe(engine::ClassDef<AIMovement>& d) {
  d.field("anim", &AIMovement::anim)
      .field("P", &AIMovement::P)
      .field("timer", &AIMovement::timer)
      .field("speed", &AIMovement::speed)
      .field("Moveable", &AIMovement::Moveable)
      .field("spotY", &AIMovement::spotY);
  d.method("WalkCycle", &AIMovement::WalkCycle);
}

ENGINE_REGISTER(AIMovement)
