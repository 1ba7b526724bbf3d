#include "world/Destroyer.h"

#include "engine/World.h"
#include "engine/physics/Collision.h"

void Destroyer::OnCollisionEnter(engine::Collision& collision) {
  engine::Object* other = collision.gameObject;
  if (!other) return;
  // The player falling in would ask the advertising facade for an
  // interstitial; that facade is not part of this build, so nothing happens.
  if (other->name() == "Player") return;
  world().destroy(other);
}

void Destroyer::Describe(engine::ClassDef<Destroyer>& d) {
  d.field("scene", &Destroyer::scene);
}

ENGINE_REGISTER(Destroyer)
