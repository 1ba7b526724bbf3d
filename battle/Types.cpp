// Every component class of battle/ must be listed here.
#include "battle/Types.h"

#include "battle/BattleHud.h"
#include "battle/BattlePanel_Story.h"
#include "battle/BattleSounds.h"
#include "battle/BattleUpdater.h"
#include "battle/Biomes.h"
#include "battle/ChapterAudio.h"
#include "battle/EpisodeTurns.h"
#include "battle/Executer.h"
#include "battle/Facing.h"
#include "battle/HealthBar.h"
#include "battle/LabelLines.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "battle/StoryHub.h"
#include "battle/SwitchPanel.h"
#include "battle/Trainer.h"
#include "battle/UglyTackle.h"
#include "battle/WildQuorvetTrigger.h"
#include "battle/species/TableMoveSet.h"
#include "engine/core/Registry.h"

namespace battle {

// Has to run before a scene naming these classes is loaded. The fixed components are added one by
// one, while the species classes come from the move-set table, so a new table row is registered
// without another line here. TableMoveSet itself is not added, just the variants built from it:
// the row "Zoram", for example, supplies a class under that name.
void registerTypes() {
  // The registry is one shared instance, so the additions outlast this call.
  auto& r = engine::Registry::instance();
  r.add<BattleHud>();
  r.add<BattlePanel_Story>();
  r.add<BattleSounds>();
  r.add<BattleUpdater>();
  r.add<Biomes>();
  r.add<ChapterAudio>();
  r.add<EpisodeTurns>();
  r.add<Executer>();
  r.add<Facing>();
  r.add<HealthBar>();
  r.add<LabelLines>();
  r.add<MoveImageUpdater>();
  r.add<MoveList_Story>();
  r.add<QuorvetHolder>();
  r.add<StoryHub>();
  r.add<SwitchPanel>();
  r.add<Trainer>();
  r.add<UglyTackle>();
  r.add<WildQuorvetTrigger>();
  // One move-set class a species, under the species' name.
  for (const engine::ClassInfo* c : TableMoveSet::classes()) r.add(*c);
}

}  // namespace battle
