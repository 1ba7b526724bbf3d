#pragma once
// Health of a creature model, either side. Player-side models ("mine") load
// their stored health when shown; every hit stores the health under the
// object's name followed by "Health", with FaintedHealth once it reaches 0.
// BodyDamage blinks the body with the hit effect; "W" slides a fainted model
// toward DeadSpot and hides it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CurrentHealth : public engine::Component {
  ENGINE_COMPONENT(CurrentHealth)
 public:
  // The stored health of a fainted creature; a stored 0 means full health.
  static constexpr float FaintedHealth = -100.0f;
  static constexpr const char* kTemplate = "Attacked";

  engine::Vec3 origSpot{0, 0, 0};
  float maxHealth = 0;
  float currentHealth = 0;
  engine::Ref<engine::Object> DeadSpot;
  engine::Ref<engine::Object> body;
  engine::Ref<engine::Object> HitPrefab;
  bool dead = false;
  bool mine = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Lowers the health by amt rounded half to even, and stores it.
  void Subtract(float amt);
  engine::Seq BodyDamage();
  // The faint slide, after s seconds.
  engine::Seq W(float s);
  void CheckBodyActive();

  static void Describe(engine::ClassDef<CurrentHealth>& d);
};
