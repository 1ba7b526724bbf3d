/*
 * Turns the object each fixed step by a unit axis chosen by X, scaled by speed and frame time.
 */
#include "world/RotateAxis.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

engine::Vec3 axis(RotateAxis::Axix x) {
  using A = RotateAxis::Axix;
  switch (x) {
    case A::Up:
    case A::y: return {0, 1, 0};
    case A::down: return {0, -1, 0};
    case A::right:
    case A::x: return {1, 0, 0};
    case A::left: return {-1, 0, 0};
    case A::z: return {0, 0, 1};
  }
  // A value outside the enum ends here and gives no rotation.
  return {0, 0, 0};
}

}  // namespace

void RotateAxis::FixedUpdate() {
  // Down at speed 90 over 0.02 s gives -1.8 degrees about y.
  object().rotate(axis(X) * (speed * world().frameTime()), true);
}

void RotateAxis::Describe(engine::ClassDef<RotateAxis>& d) {
  d.field("X", &RotateAxis::X)
      .field("speed", &RotateAxis::speed);
}

ENGINE_CLASS(RotateAxis)
