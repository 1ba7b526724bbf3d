// Every component class of battle/ must be listed here.
#include "battle/Types.h"

#include "battle/BattlePanel_Story.h"
#include "battle/BattleUpdater.h"
#include "battle/Baxal.h"
#include "battle/Biomes.h"
#include "battle/Bishax.h"
#include "battle/Boxabi.h"
#include "battle/Dreltal.h"
#include "battle/Drerke.h"
#include "battle/Droltax.h"
#include "battle/Drozembom.h"
#include "battle/Executer.h"
#include "battle/Faba.h"
#include "battle/Fadik.h"
#include "battle/Flollun.h"
#include "battle/Fluzan.h"
#include "battle/Foshamosh.h"
#include "battle/Fovisil.h"
#include "battle/Gikis.h"
#include "battle/Gribak.h"
#include "battle/HealthBar.h"
#include "battle/Hivun.h"
#include "battle/Kirkam.h"
#include "battle/Kondi.h"
#include "battle/Kriri.h"
#include "battle/Mindomin.h"
#include "battle/Mostil.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "battle/Plisigox.h"
#include "battle/Ploso.h"
#include "battle/Poxor.h"
#include "battle/Quarox.h"
#include "battle/QuorvetHolder.h"
#include "battle/Quoshom.h"
#include "battle/Rizim.h"
#include "battle/Sirroden.h"
#include "battle/Snalir.h"
#include "battle/Sneda.h"
#include "battle/SwitchPanel.h"
#include "battle/Thundok.h"
#include "battle/Trainer.h"
#include "battle/Trarni.h"
#include "battle/Trasix.h"
#include "battle/Trivish.h"
#include "battle/UglyTackle.h"
#include "battle/Vimbolta.h"
#include "battle/WildQuorvetTrigger.h"
#include "battle/Zadeshish.h"
#include "battle/Zazok.h"
#include "battle/Zivash.h"
#include "battle/Zoram.h"
#include "engine/Registry.h"

namespace battle {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<BattlePanel_Story>();
  r.add<BattleUpdater>();
  r.add<Baxal>();
  r.add<Biomes>();
  r.add<Bishax>();
  r.add<Boxabi>();
  r.add<Dreltal>();
  r.add<Drerke>();
  r.add<Droltax>();
  r.add<Drozembom>();
  r.add<Executer>();
  r.add<Faba>();
  r.add<Fadik>();
  r.add<Flollun>();
  r.add<Fluzan>();
  r.add<Foshamosh>();
  r.add<Fovisil>();
  r.add<Gikis>();
  r.add<Gribak>();
  r.add<HealthBar>();
  r.add<Hivun>();
  r.add<Kirkam>();
  r.add<Kondi>();
  r.add<Kriri>();
  r.add<Mindomin>();
  r.add<Mostil>();
  r.add<MoveImageUpdater>();
  r.add<MoveList_Story>();
  r.add<Plisigox>();
  r.add<Ploso>();
  r.add<Poxor>();
  r.add<Quarox>();
  r.add<QuorvetHolder>();
  r.add<Quoshom>();
  r.add<Rizim>();
  r.add<Sirroden>();
  r.add<Snalir>();
  r.add<Sneda>();
  r.add<SwitchPanel>();
  r.add<Thundok>();
  r.add<Trainer>();
  r.add<Trarni>();
  r.add<Trasix>();
  r.add<Trivish>();
  r.add<UglyTackle>();
  r.add<Vimbolta>();
  r.add<WildQuorvetTrigger>();
  r.add<Zadeshish>();
  r.add<Zazok>();
  r.add<Zivash>();
  r.add<Zoram>();
}

}  // namespace battle
