#include "world/LookPlayer.h"

void LookPlayer::Start() {
  // TODO
}

void LookPlayer::FixedUpdate() {
  // TODO
}

engine::Seq LookPlayer::Begin() {
  co_return;  // TODO
}

void LookPlayer::Describe(engine::ClassDef<LookPlayer>& d) {
  (void)d;
}

ENGINE_REGISTER(LookPlayer)
