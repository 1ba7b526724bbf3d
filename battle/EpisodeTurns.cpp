/*
 * Finds an episode's turn engine by asking each component of the base type for its episode number.
 */
#include "battle/EpisodeTurns.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

EpisodeTurns* EpisodeTurns::find(engine::World& world, int episode) {
  for (EpisodeTurns* turns : world.findComponents<EpisodeTurns>())
    if (turns->episode() == episode) return turns;
  return nullptr;
}

ENGINE_CLASS(EpisodeTurns)
