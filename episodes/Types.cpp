// Every component class of episodes/ must be listed here.
#include "episodes/Types.h"

#include "engine/core/Registry.h"
#include "episodes/BattlePanel.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/Movie1.h"
#include "episodes/One.h"
#include "episodes/Player.h"
#include "episodes/SpawnStart.h"
#include "episodes/Three.h"
#include "episodes/Tut.h"
#include "episodes/Tutorial.h"
#include "episodes/TutorialPlayer.h"
#include "episodes/Two.h"
#include "episodes/prologue/CzBall.h"
#include "episodes/prologue/MaterialChange.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/NewAssets1.h"
#include "episodes/prologue/NewUI.h"
#include "episodes/prologue/ResultPanel.h"
#include "episodes/prologue/czTranslate.h"

namespace episodes {

// Adds one entry per component class to the registry that the whole program shares. A new class
// needs both its include above and its add here; the compiler does not notice when the include is
// there and the add is forgotten.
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
  // The prologue and the trailer.
  r.add<NewAnim>();
  r.add<NewUI>();
  r.add<NewAssets1>();
  r.add<ResultPanel>();
  r.add<MaterialChange>();
  r.add<czTranslate>();
  r.add<CzBall>();
  // Movie1 has its header in episodes/ itself, not in the prologue folder, but is listed with this
  // group.
  r.add<Movie1>();
}

}  // namespace episodes
