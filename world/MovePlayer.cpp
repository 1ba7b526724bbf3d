#include "world/MovePlayer.h"

void MovePlayer::OnEnable() {
  // TODO
}

void MovePlayer::Awake() {
  // TODO
}

void MovePlayer::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq MovePlayer::Door() {
  co_return;  // TODO
}

void MovePlayer::Describe(engine::ClassDef<MovePlayer>& d) {
  d.field("Destination", &MovePlayer::Destination)
      .field("ReturnDestination", &MovePlayer::ReturnDestination);
}

ENGINE_REGISTER(MovePlayer)
