/*
 * Spawns up to five templates in field order from a coroutine that Start launches.
 */
#include "episodes/SpawnStart.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void SpawnStart::Start() { start(Spawn()); }

engine::Seq SpawnStart::Spawn() {
  const engine::Template* const templates[] = {one, two, three, four, five};
  for (size_t i = 0; i < 5; ++i) {
    // The wait precedes the null check, so an unset field still takes its second: without `two`,
    // `three` still appears at 2 s.
    if (i > 0) co_await engine::wait(1);
    // A template the scene left unset is skipped.
    if (templates[i]) world().spawn(templates[i]);
  }
}

void SpawnStart::Describe(engine::ClassDef<SpawnStart>& d) {
  d.field("one", &SpawnStart::one)
      .field("two", &SpawnStart::two)
      .field("three", &SpawnStart::three)
      .field("four", &SpawnStart::four)
      .field("five", &SpawnStart::five);
}

ENGINE_CLASS(SpawnStart)
