/*
 * Holds an enemy model's stats and hands its health to the CurrentHealth component. The
 * catalogue's answer enters through SetStats, which passes the health on to SetHealth.
 */
#include "creatures/EnemyQuorvet.h"

#include "creatures/CurrentHealth.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

void EnemyQuorvet::Awake() {
  thisName = object().name();
  CH.reset(getComponent<CurrentHealth>());
  // A Damage of 0 counts as unset and takes the field's default.
  if (Damage == 0) Damage = 5;
}

void EnemyQuorvet::SetStats(float a, float d, float h) {
  Defense = d;
  Attack = a;
  SetHealth(h);
}

void EnemyQuorvet::SetHealth(float d) {
  // A call that comes before Awake finds CH empty, so the lookup is repeated here.
  if (!CH) {
    world().log().info("ch missing, d = " + engine::formatFloat(d));
    CH.reset(getComponent<CurrentHealth>());
  }
  maxHealth = d;
  CH->maxHealth = d;
  CH->currentHealth = d;
}

void EnemyQuorvet::Describe(engine::ClassDef<EnemyQuorvet>& d) {
  d.field("thisName", &EnemyQuorvet::thisName)
      .field("Damage", &EnemyQuorvet::Damage)
      .field("Defense", &EnemyQuorvet::Defense)
      .field("Attack", &EnemyQuorvet::Attack)
      .field("Level", &EnemyQuorvet::Level)
      .field("maxHealth", &EnemyQuorvet::maxHealth);
  d.method("SetHealth", &EnemyQuorvet::SetHealth)
      .method("SetHealth_Battle", &EnemyQuorvet::SetHealth_Battle)
      .method("LevelReturn", &EnemyQuorvet::LevelReturn)
      .method("DamageReturn", &EnemyQuorvet::DamageReturn);
}

ENGINE_CLASS(EnemyQuorvet)
