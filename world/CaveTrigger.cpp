#include "world/CaveTrigger.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Arrival.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

void CaveTrigger::Awake() {
  ui = world().findComponent<UIHolder>();
  p = world().findComponent<Player_Story>();
}

void CaveTrigger::OnTriggerEnter(engine::Collider& other) {
  // Not while a battle starts or runs, a trainer walks up or a chapter exit
  // is under way.
  if (arrival::isPlayer(other) && p->canEncounter) start(Warp(&other.object()));
}

engine::Seq CaveTrigger::Warp(engine::Ref<engine::Object> who) {
  ui->blk->color = engine::Color::black();
  ui->blk->crossFadeAlpha(1, 0.5f);
  p->UJ->setEnabled(false);
  co_await engine::wait(0.5f);

  if (GoToSpot && who) {
    arrival::arriveAt(*who, *GoToSpot);
  } else if (!GoToSpot) {
    // Nowhere to go: the player stays, but is released below.
    world().log().error(displayName() + ": GoToSpot is not set");
  }
  ui->blk->crossFadeAlpha(0, 0.5f);
  p->UJ->setEnabled(true);
  p->UJ->reset();
  arrival::centreJoystick(*p->UJ, true);
}

void CaveTrigger::Describe(engine::ClassDef<CaveTrigger>& d) {
  d.field("GoToSpot", &CaveTrigger::GoToSpot);
}

ENGINE_CLASS(CaveTrigger)
