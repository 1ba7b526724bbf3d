/*
 * Describes the hub's camera, two timers and battle panel; the battle flags and species names are
 * not described.
 */
#include "battle/StoryHub.h"

#include "battle/BattlePanel_Story.h"
#include "engine/core/Describe.h"

void StoryHub::Describe(engine::ClassDef<StoryHub>& d) {
  d.field("cam", &StoryHub::cam)
      .field("encounterTime", &StoryHub::encounterTime)
      .field("RepelTime", &StoryHub::RepelTime)
      .field("bp", &StoryHub::bp);
}

ENGINE_CLASS(StoryHub)
