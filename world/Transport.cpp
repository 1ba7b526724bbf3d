#include "world/Transport.h"

void Transport::Awake() {
  // TODO
}

void Transport::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void Transport::Describe(engine::ClassDef<Transport>& d) {
  d.field("GoToDestination", &Transport::GoToDestination)
      .field("ReturnDestination", &Transport::ReturnDestination);
}

ENGINE_REGISTER(Transport)
