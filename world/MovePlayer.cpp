#include "world/MovePlayer.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "world/Arrival.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

void MovePlayer::OnEnable() {
  // The centre's door always leads back to the centre return spot.
  if (object().name() == "CenterTrigger") Destination.reset();
}

void MovePlayer::Awake() {
  ui = world().findComponent<UIHolder>();
  p = world().findComponent<Player_Story>();
  M = world().findComponent<Manager>();
}

void MovePlayer::OnTriggerEnter(engine::Collider& other) {
  // Not while a battle starts or runs, a trainer walks up or a chapter exit
  // is under way: the warp would release the mover in the middle of it.
  if (arrival::isPlayer(other) && p->canEncounter) start(Door());
}

engine::Seq MovePlayer::Door() {
  p->FP->setEnabled(false);
  p->UJ->setEnabled(false);
  M->LJoystick->hide();
  ui->blk->color = engine::Color::black();
  ui->blk->crossFadeAlpha(1, 0.4f);
  co_await engine::wait(1);

  if (!Destination) Destination = M->CenterReturnSpot;
  if (Destination) {
    if (Destination->name() == "MartSpot" && M->MartGO) M->MartGO->show();
    arrival::arriveAt(p->object(), *Destination);
  } else {
    // Nowhere to go: the player stays, but is released below.
    world().log().error(displayName() + ": no Destination and no CenterReturnSpot of the Manager");
  }
  if (ReturnDestination) M->Sync(ReturnDestination->name());
  ui->blk->crossFadeAlpha(0, 1);
  M->LJoystick->show();
  p->FP->setEnabled(true);
  p->UJ->setEnabled(true);
  arrival::centreJoystick(*p->UJ, false);
  if (ui->GuiderText && ui->GuiderText->object().shown()) ui->GuiderText->object().hide();
  if (auto* cam = engine::Camera::main(world())) cam->object().setRotation(engine::Quat(1, 0, 0, 0));
}

void MovePlayer::Describe(engine::ClassDef<MovePlayer>& d) {
  d.field("Destination", &MovePlayer::Destination)
      .field("ReturnDestination", &MovePlayer::ReturnDestination);
}

ENGINE_CLASS(MovePlayer)
