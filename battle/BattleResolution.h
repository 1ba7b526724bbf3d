#pragma once
// What every battle resolver does alike once a move is chosen: the hit read
// from the damage rule for the two creatures as they stand, the bar and the
// health the hit lowers, the faint test on the bar and the faint slide. Each
// resolver keeps its own move table, waits and texts, and calls these steps
// in its own order (the story battle decides the player's faint when the
// enemy's turn ends, the episodes at the hit).
#include "battle/DamageRule.h"
#include "battle/QuorvetType.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

// The creature a health step is for: the player's own ("Me") or the enemy.
enum class HitTarget { Me, Enemy };
// A health step lowers the target (a hit) or raises its bar.
enum class HealthAction { Subtract, Add };
// The defender's chart: one type, or two in order.
enum class Chart { Single, Dual };

// The two creatures as a resolver holds them when a move lands, and the
// generator the hit draws from.
struct Duel {
  const Quorvet& me;
  const EnemyQuorvet& enemy;
  // The turn engine's level for the enemy, not its record's.
  int enemyLevel;
  // Power of each side's last move.
  int base;
  int enemyBase;
  QuorvetType myType, myType2, enemyType, enemyType2;
  engine::Random& random;

  // What the hit on the target reads: the player's move lands on the enemy,
  // the enemy's on the player's creature.
  HitStats statsOn(HitTarget target) const;
  // The target's chart: dual when its second type is not None.
  Chart chartOf(HitTarget target) const;
  // One hit of type t on the target, read from the given chart.
  HitResult strike(HitTarget target, Chart chart, QuorvetType t) const;
};

// Where a resolver keeps what a hit lowers: the bars' value model and both
// creatures' health components. The handles are the resolver's own, so an
// unset one is reported as its field.
struct BattleHealth {
  Stat& bars;
  const engine::Ref<CurrentHealth>& me;
  const engine::Ref<CurrentHealth>& enemy;

  // The target's bar: Subtract lowers it, Add raises it.
  void moveBar(HitTarget target, HealthAction action, float amount) const;
  // The creature's own health, lowered by a hit: the player's creature rounds
  // and stores it (FaintedHealth at 0); the enemy's only lowers, unstored.
  void lowerHealth(HitTarget target, float damage) const;
  // Subtract: the bar, then the creature's health. Add: the bar alone.
  void apply(HitTarget target, HealthAction action, float amount) const;
  // The faint test after a hit or a turn: true when the target's bar is at 0
  // or below; a target still standing may act again (`mayAct` is set).
  bool checkFaint(HitTarget target, bool& mayAct) const;
  // The hit blink on the target's body.
  void blink(HitTarget target) const;
  // The faint: the target is marked fainted, may act no more, and its model
  // slides away ("W").
  void faint(HitTarget target, bool& fainted, bool& mayAct) const;

 private:
  bool fainted(HitTarget target) const;
  CurrentHealth& of(HitTarget target) const;
};

// The four damage operations of a resolver, written once. The resolver gives
// the creatures as they stand and its health step; each operation reads its
// chart and hands the damage of a hit with an effect to that step. A hit
// without effect calls nothing: no health changes, no blink, no faint test.
class HitDealer {
 public:
  virtual ~HitDealer() = default;

  // The player's move on the enemy: one type, two types.
  void EnemyDealDamage(QuorvetType t);
  void EnemyDealDualDamage(QuorvetType t);
  // The enemy's move on the player's creature: one type, two types.
  void DealDamage(QuorvetType t);
  void DealDualDamage(QuorvetType t);
  // The move step's choice among them: the dual operation when the target's
  // second type is not None.
  void dealOn(HitTarget target, QuorvetType t);

 protected:
  virtual Duel duel() const = 0;
  // The resolver's health step for a hit with an effect.
  virtual void landHit(HitTarget target, float damage) = 0;

 private:
  void deal(HitTarget target, Chart chart, QuorvetType t);
};
