// Every component class of episodes/ must be listed here.
#include "episodes/Types.h"

#include "engine/Registry.h"
#include "episodes/SpawnStart.h"
#include "episodes/Tut.h"
#include "episodes/Tutorial.h"
#include "episodes/TutorialPlayer.h"
#include "episodes/Two.h"

namespace episodes {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<SpawnStart>();
  r.add<Tut>();
  r.add<Tutorial>();
  r.add<TutorialPlayer>();
  r.add<Two>();
}

}  // namespace episodes
