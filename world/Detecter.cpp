#include "world/Detecter.h"

void Detecter::OnCollisionEnter(engine::Collision& collision) {
  // TODO
}

void Detecter::Describe(engine::ClassDef<Detecter>& d) {
  (void)d;
}

ENGINE_REGISTER(Detecter)
