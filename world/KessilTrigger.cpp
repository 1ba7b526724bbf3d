/*
 * Turns the scene's fog on in black when an object tagged "Player" enters the volume and off when
 * it leaves; the exit does not restore an earlier fog colour.
 */
#include "world/KessilTrigger.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void KessilTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::World::Fog& fog = world().fog();
  fog.enabled = true;
  fog.color = engine::Color::black();
}

void KessilTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) world().fog().enabled = false;
}

void KessilTrigger::Describe(engine::ClassDef<KessilTrigger>& d) {
  (void)d;
}

ENGINE_CLASS(KessilTrigger)
