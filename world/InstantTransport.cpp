#include "world/InstantTransport.h"

void InstantTransport::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void InstantTransport::Describe(engine::ClassDef<InstantTransport>& d) {
  d.field("spot", &InstantTransport::spot);
}

ENGINE_REGISTER(InstantTransport)
