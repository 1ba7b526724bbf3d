#include "frontend/lol.h"

void lol::Start() {
  // TODO
}

void lol::Update() {
  // TODO
}

void lol::Throw() {
  // TODO
}

void lol::craft() {
  // TODO
}

void lol::Quit() {
  // TODO
}

void lol::Adz() {
  // TODO
}

void lol::Describe(engine::ClassDef<lol>& d) {
  d.field("amount", &lol::amount)
      .field("czAmount", &lol::czAmount)
      .field("cube", &lol::cube)
      .method("Throw", &lol::Throw)
      .method("craft", &lol::craft)
      .method("Quit", &lol::Quit)
      .method("Adz", &lol::Adz);
}

ENGINE_REGISTER(lol)
