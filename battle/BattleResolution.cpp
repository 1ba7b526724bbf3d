/*
 * Works out a hit and applies it. HitDealer asks the resolver for the current Duel, which picks
 * stats and types by target and gets the damage from the damage rule; a hit with an effect goes
 * back to the resolver through landHit. BattleHealth holds the steps a resolver can then use on
 * bars, health and faint state.
 */
#include "battle/BattleResolution.h"

#include "engine/core/World.h"

HitStats Duel::statsOn(HitTarget target) const {
  // The attacker's level, attack and power are paired with the defender's defense: for a hit on
  // Enemy, me.Level, me.Attack and base go with enemy.Defense.
  if (target == HitTarget::Enemy) return {me.Level, me.Attack, enemy.Defense, base};
  return {enemyLevel, enemy.Attack, me.Defense, enemyBase};
}

Chart Duel::chartOf(HitTarget target) const {
  const QuorvetType second = target == HitTarget::Enemy ? enemyType2 : myType2;
  return second != QuorvetType::None ? Chart::Dual : Chart::Single;
}

HitResult Duel::strike(HitTarget target, Chart chart, QuorvetType t) const {
  const bool onEnemy = target == HitTarget::Enemy;
  const QuorvetType first = onEnemy ? enemyType : myType;
  // The single chart never looks at the second type, even when the target has one.
  if (chart == Chart::Single) return DamageRule::single(statsOn(target), t, first, random);
  return DamageRule::dual(statsOn(target), t, first, onEnemy ? enemyType2 : myType2, random);
}

CurrentHealth& BattleHealth::of(HitTarget target) const { return target == HitTarget::Me ? *me : *enemy; }

void BattleHealth::moveBar(HitTarget target, HealthAction action, float amount) const {
  const bool lower = action == HealthAction::Subtract;
  if (target == HitTarget::Me) {
    const float v = bars.CurrentVal();
    bars.CurrentVal(lower ? v - amount : v + amount);
  } else {
    const float v = bars.CurrentVal_E();
    bars.CurrentVal_E(lower ? v - amount : v + amount);
  }
}

void BattleHealth::lowerHealth(HitTarget target, float damage) const {
  if (target == HitTarget::Me)
    me->Subtract(damage);
  else
    enemy->currentHealth = enemy->currentHealth - damage;
}

void BattleHealth::apply(HitTarget target, HealthAction action, float amount) const {
  moveBar(target, action, amount);
  if (action == HealthAction::Subtract) lowerHealth(target, amount);
}

bool BattleHealth::fainted(HitTarget target) const {
  return (target == HitTarget::Me ? bars.CurrentVal() : bars.CurrentVal_E()) <= 0;
}

bool BattleHealth::checkFaint(HitTarget target, bool& mayAct) const {
  // A bar at 12 that is hit for 12 reads 0 and counts as fainted. mayAct is then left untouched;
  // clearing it is up to faint.
  if (fainted(target)) return true;
  mayAct = true;
  return false;
}

void BattleHealth::blink(HitTarget target) const {
  CurrentHealth& health = of(target);
  health.start(health.BodyDamage(), "CurrentHealth.BodyDamage");
}

void BattleHealth::faint(HitTarget target, bool& fainted, bool& mayAct) const {
  fainted = true;
  mayAct = false;
  CurrentHealth& health = of(target);
  health.world().send(&health.object(), "W", 1.0f);
}

void HitDealer::EnemyDealDamage(QuorvetType t) { deal(HitTarget::Enemy, Chart::Single, t); }
void HitDealer::EnemyDealDualDamage(QuorvetType t) { deal(HitTarget::Enemy, Chart::Dual, t); }
void HitDealer::DealDamage(QuorvetType t) { deal(HitTarget::Me, Chart::Single, t); }
void HitDealer::DealDualDamage(QuorvetType t) { deal(HitTarget::Me, Chart::Dual, t); }

// duel() runs twice on this path, here for the chart and again in deal for the strike, so an
// override must give the same creatures both times.
void HitDealer::dealOn(HitTarget target, QuorvetType t) { deal(target, duel().chartOf(target), t); }

void HitDealer::deal(HitTarget target, Chart chart, QuorvetType t) {
  const HitResult r = duel().strike(target, chart, t);
  if (r.effect) landHit(target, r.damage);
}
