/*
 * When the entering collider passes arrival::isPlayer, its object's position is set to spot; other
 * colliders are ignored.
 */
#include "world/InstantTransport.h"

#include "engine/core/Describe.h"
#include "world/Arrival.h"

void InstantTransport::OnTriggerEnter(engine::Collider& other) {
  if (arrival::isPlayer(other)) other.object().setPosition(spot);
}

void InstantTransport::Describe(engine::ClassDef<InstantTransport>& d) {
  d.field("spot", &InstantTransport::spot);
}

ENGINE_CLASS(InstantTransport)
