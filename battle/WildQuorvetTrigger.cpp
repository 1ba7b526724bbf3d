/*
 * Feeds the hub's wild-encounter state while the player is in the zone. Entering and leaving
 * switch the hub's battle flag, and each stay step either refills the timer or draws a creature
 * and runs the timer down. No battle is started here: the hub and the move list simply hold the
 * latest draw.
 */
#include "battle/WildQuorvetTrigger.h"

#include "battle/MoveList_Story.h"
#include "battle/StoryHub.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {
// The timer goes back to this value whenever encounters are held off, so a full wait follows each
// hold.
constexpr float kEncounterSeconds = 7.0f;

bool isPlayer(const engine::Collider& other) { return other.object().compareTag("Player"); }
}  // namespace

void WildQuorvetTrigger::Start() {
  p = world().findComponent<StoryHub>();
  ml = world().findComponent<MoveList_Story>();
}

void WildQuorvetTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  p->wildQuorvetBattle = true;
}

void WildQuorvetTrigger::OnTriggerStay(engine::Collider& other) {
  if (!isPlayer(other)) return;
  StoryHub& hub = *p;
  if (!hub.canEncounter) {
    hub.encounterTime = kEncounterSeconds;
    return;
  }
  if (hub.RepelTime > 0) {
    // Repel time is used up just while the player stands in a zone and encounters are allowed.
    hub.RepelTime -= world().frameTime();
    hub.encounterTime = kEncounterSeconds;
    return;
  }
  if (PossibleQuorvet.empty()) {
    // Nothing to bring: hold the timer so no battle starts without a creature.
    if (!warnedEmpty_) {
      world().log().warning(displayName() + ": no species listed; the zone brings no encounters");
      warnedEmpty_ = true;
    }
    hub.encounterTime = kEncounterSeconds;
    return;
  }
  engine::Random& random = world().random();
  const int index = random.rangeInt(0, static_cast<int>(PossibleQuorvet.size()));
  // The upper level is exclusive: 3 and 6 give levels 3 to 5.
  const int level = random.rangeInt(lowestPossibleLevel, highestPossibleLevel);
  ml->EnemyLevel = level;
  hub.currentWildQuorvet = PossibleQuorvet[static_cast<size_t>(index)];
  hub.encounterTime -= world().frameTime();
  hub.currentBiome = bT;
}

void WildQuorvetTrigger::OnTriggerExit(engine::Collider& other) {
  if (!isPlayer(other)) return;
  p->wildQuorvetBattle = false;
}

void WildQuorvetTrigger::Describe(engine::ClassDef<WildQuorvetTrigger>& d) {
  d.field("PossibleQuorvet", &WildQuorvetTrigger::PossibleQuorvet)
      .field("lowestPossibleLevel", &WildQuorvetTrigger::lowestPossibleLevel)
      .field("highestPossibleLevel", &WildQuorvetTrigger::highestPossibleLevel)
      .field("bT", &WildQuorvetTrigger::bT);
}

ENGINE_CLASS(WildQuorvetTrigger)
