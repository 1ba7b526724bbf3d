/*
 * Each collision has the world destroy the other object, unless that object is named exactly
 * "Player"; then the StoryLinks hook is called instead.
 */
#include "world/Destroyer.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "world/StoryLinks.h"

void Destroyer::OnCollisionEnter(engine::Collision& collision) {
  engine::Object* other = collision.gameObject;
  if (!other) return;
  // The player is never removed; falling in asks for an interstitial.
  if (other->name() == "Player") {
    // The hook can be empty, so it is tested before the call.
    if (StoryLinks::interstitial) StoryLinks::interstitial();
    return;
  }
  world().destroy(other);
}

void Destroyer::Describe(engine::ClassDef<Destroyer>& d) {
  d.field("scene", &Destroyer::scene);
}

ENGINE_CLASS(Destroyer)
