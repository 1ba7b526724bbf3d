#include "world/DestroyLocal.h"

void DestroyLocal::Start() {
  // TODO
}

engine::Seq DestroyLocal::Remove() {
  co_return;  // TODO
}

void DestroyLocal::Describe(engine::ClassDef<DestroyLocal>& d) {
  d.field("seconds", &DestroyLocal::seconds);
}

ENGINE_REGISTER(DestroyLocal)
