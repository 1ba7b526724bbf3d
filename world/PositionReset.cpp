#include "world/PositionReset.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Arrival.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

void PositionReset::OnTriggerEnter(engine::Collider& other) {
  if (!arrival::isPlayer(other)) return;
  if (option == Option::None) {
    other.object().setPosition(ResetVector);
    return;
  }
  // The return spot of the centre last used in this scene; before any, where
  // the chapter put the player (its stored spawn, a centre's save point, or
  // the chapter's default).
  Manager* m = world().findComponent<Manager>();
  if (m && !m->current.empty() && m->CenterReturnSpot) {
    other.object().setPosition(m->CenterReturnSpot->position());
  } else if (Player_Story* hub = world().findComponent<Player_Story>(); hub && hub->created()) {
    other.object().setPosition(hub->chapterStart);
  } else if (m && m->CenterReturnSpot) {
    other.object().setPosition(m->CenterReturnSpot->position());
  } else {
    world().log().warning(displayName() + ": no centre return spot and no story hub; the player stays");
  }
}

void PositionReset::Describe(engine::ClassDef<PositionReset>& d) {
  d.field("ResetVector", &PositionReset::ResetVector)
      .field("option", &PositionReset::option);
}

ENGINE_CLASS(PositionReset)
