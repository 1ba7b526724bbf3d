/*
 * Gives the stored "Spot" a default when the object awakes, and leaves an existing value alone.
 */
#include "world/Transport.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"

void Transport::Awake() {
  s = Prefs::GetString("Spot");
  // s keeps the text read before seeding, so it stays empty here.
  if (s.empty()) Prefs::SetString("Spot", "OrlaneMart");
}

void Transport::OnTriggerEnter(engine::Collider&) {}

void Transport::Describe(engine::ClassDef<Transport>& d) {
  d.field("GoToDestination", &Transport::GoToDestination)
      .field("ReturnDestination", &Transport::ReturnDestination);
}

ENGINE_CLASS(Transport)
