/*
 * Moves its object along z at every fixed update, while timed callbacks open a two-second turning
 * window every five seconds through b and dir.
 */
#include "world/VashtorMove.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void VashtorMove::OnEnable() {
  callLater("TurnStep", 3.0f);
}

void VashtorMove::TurnStep() {
  // From the default -90, the first target is -180.
  VBGH -= 90.0f;
  dir = VBGH;
  b = true;
  callLater("XXXV", 2.0f);
  callLater("TurnStep", 5.0f);
}

void VashtorMove::XXXV() {
  b = false;
}

void VashtorMove::FixedUpdate() {
  const float dt = world().frameTime();
  engine::Object& o = object();
  o.translate(engine::Vec3(0, 0, 1) * (speed * dt), true);
  // With dt as the blend factor, each update covers a fraction of the remaining angle, so the turn
  // slows near dir.
  if (b) o.setRotation(engine::slerp(o.rotation(), engine::eulerToQuat(engine::Vec3(0, dir, 0)), dt));
}

void VashtorMove::Describe(engine::ClassDef<VashtorMove>& d) {
  d.field("speed", &VashtorMove::speed)
      .field("VBGH", &VashtorMove::VBGH);
  d.method("TurnStep", &VashtorMove::TurnStep)
      .method("XXXV", &VashtorMove::XXXV);
}

ENGINE_CLASS(VashtorMove)
