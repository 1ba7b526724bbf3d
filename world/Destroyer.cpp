#include "world/Destroyer.h"

void Destroyer::OnCollisionEnter(engine::Collision& collision) {
  // TODO
}

void Destroyer::Describe(engine::ClassDef<Destroyer>& d) {
  d.field("scene", &Destroyer::scene);
}

ENGINE_REGISTER(Destroyer)
