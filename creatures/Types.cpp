// Every component class of creatures/ must be listed here.
#include "creatures/Types.h"

#include "creatures/Barscript.h"
#include "creatures/Computer.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Move.h"
#include "creatures/Party.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "creatures/Slots.h"
#include "engine/core/Registry.h"

namespace creatures {

// Stat is absent because it is a value class, read through DescribeValue as part of its owner's
// fields, not a component. The calls must have run before a scene file names one of these classes.
void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<Barscript>();
  r.add<Computer>();
  r.add<CurrentHealth>();
  r.add<EnemyQuorvet>();
  r.add<Move>();
  r.add<Party>();
  r.add<Quorvet>();
  r.add<QuorvetStats>();
  r.add<Slots>();
}

}  // namespace creatures
