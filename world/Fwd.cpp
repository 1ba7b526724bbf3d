/*
 * Each physics step translates the object by a unit direction times speed and frame time; a speed
 * of 5 over 0.02 s gives 0.1 units.
 */
#include "world/Fwd.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

engine::Vec3 direction(Fwd::Aziz z) {
  switch (z) {
    case Fwd::Aziz::forward: return {0, 0, 1};
    case Fwd::Aziz::back: return {0, 0, -1};
    case Fwd::Aziz::right: return {1, 0, 0};
    case Fwd::Aziz::left: return {-1, 0, 0};
  }
  // Reached by a value outside the four enumerators; the object then stands still.
  return {0, 0, 0};
}

}  // namespace

void Fwd::FixedUpdate() {
  object().translate(direction(Z) * (speed * world().frameTime()), true);
}

void Fwd::Describe(engine::ClassDef<Fwd>& d) {
  d.field("Z", &Fwd::Z)
      .field("speed", &Fwd::speed);
}

ENGINE_CLASS(Fwd)
