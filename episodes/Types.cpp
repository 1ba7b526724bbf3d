// Every component class of episodes/ must be listed here.
#include "episodes/Types.h"

#include "engine/Registry.h"
#include "episodes/BattlePanel.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/One.h"
#include "episodes/Player.h"
#include "episodes/SpawnStart.h"
#include "episodes/Three.h"
#include "episodes/Tut.h"
#include "episodes/Tutorial.h"
#include "episodes/TutorialPlayer.h"
#include "episodes/Two.h"

namespace episodes {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<BattlePanel>();
  r.add<MoveExecuter>();
  r.add<MoveList>();
  r.add<One>();
  r.add<Player>();
  r.add<SpawnStart>();
  r.add<Three>();
  r.add<Tut>();
  r.add<Tutorial>();
  r.add<TutorialPlayer>();
  r.add<Two>();
}

}  // namespace episodes
