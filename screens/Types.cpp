// Every component class of screens/ must be listed here.
#include "screens/Types.h"

#include "engine/core/Registry.h"
#include "screens/CenterTrigger.h"
#include "screens/ComputerHolder.h"
#include "screens/ImageHolder.h"
#include "screens/PanelSync.h"
#include "screens/Updater.h"

namespace screens {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<CenterTrigger>();
  r.add<ComputerHolder>();
  r.add<ImageHolder>();
  r.add<PanelSync>();
  r.add<Updater>();
}

}  // namespace screens
