#pragma once
// The stat record of an enemy-side creature model, filled by the catalogue's
// enemy rows ("X<species>Stats"); each set-up also puts the model's health at
// full. Nothing of it is stored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CurrentHealth;

class EnemyQuorvet : public engine::Component {
  ENGINE_COMPONENT(EnemyQuorvet)
 public:
  engine::Ref<CurrentHealth> CH;
  std::string thisName;
  float Damage = 5;
  float Defense = 0;
  float Attack = 0;
  int Level = 0;
  float maxHealth = 0;

  void Awake() override;
  void SetStats(float a, float d, float h);
  // Maximum and current health of the model's CurrentHealth set to d.
  void SetHealth(float d);
  void SetHealth_Battle() {}
  int LevelReturn() { return Level; }
  float DamageReturn() { return Damage; }

  static void Describe(engine::ClassDef<EnemyQuorvet>& d);
};
