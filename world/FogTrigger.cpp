/*
 * Switches the world's one shared fog as an object tagged "Player" crosses the trigger. Entering
 * writes this trigger's colour and density; leaving only clears the enabled flag, so those values
 * remain stored.
 */
#include "world/FogTrigger.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void FogTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::World::Fog& fog = world().fog();
  fog.enabled = true;
  fog.color = fogColor;
  fog.density = density;
}

void FogTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) world().fog().enabled = false;
}

void FogTrigger::Describe(engine::ClassDef<FogTrigger>& d) {
  d.field("fogColor", &FogTrigger::fogColor)
      .field("density", &FogTrigger::density);
}

ENGINE_CLASS(FogTrigger)
