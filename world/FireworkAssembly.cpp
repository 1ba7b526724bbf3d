#include "world/FireworkAssembly.h"

void FireworkAssembly::Start() {
  // TODO
}

engine::Seq FireworkAssembly::Show() {
  co_return;  // TODO
}

void FireworkAssembly::Describe(engine::ClassDef<FireworkAssembly>& d) {
  d.field("a", &FireworkAssembly::a);
}

ENGINE_REGISTER(FireworkAssembly)
