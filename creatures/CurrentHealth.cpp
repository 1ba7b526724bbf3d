/*
 * Keeps a creature model's health and plays its hit and faint effects. OnEnable loads the number
 * and Subtract lowers it, both through a store key built from the object's name. W and Update
 * share the dead flag: while W holds it up for 1.9 seconds, Update pulls the object toward
 * DeadSpot.
 */
#include "creatures/CurrentHealth.h"

#include <algorithm>

#include "creatures/EncryptedPrefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

void CurrentHealth::Awake() {
  origSpot = object().position();
  if (!body && !object().children().empty()) body.reset(object().children().front());
  if (!HitPrefab) {
    if (const engine::Template* t = world().getTemplate(kTemplate))
      HitPrefab.reset(world().spawn(t, object().position(), object().rotation()));
  }
  if (HitPrefab) HitPrefab->hide();
}

void CurrentHealth::OnEnable() {
  dead = false;
  if (!mine) {
    CheckBodyActive();
    return;
  }
  const std::string key = object().name() + "Health";
  float h = EncryptedPrefs::GetFloat(key);
  // A missing entry also reads 0, so a first showing starts from maxHealth, which must be set by
  // then; a stored -100 is kept as fainted.
  if (h == 0.0f) h = maxHealth;
  currentHealth = h;
  EncryptedPrefs::SetFloat(key, h);
}

void CurrentHealth::Subtract(float amt) {
  const float r = engine::roundHalfEven(amt);
  currentHealth = currentHealth - r;
  const std::string key = object().name() + "Health";
  EncryptedPrefs::SetFloat(key, currentHealth);
  // Only the store gets -100: 10 less 14 leaves currentHealth at -4. A result of exactly 0, if
  // stored, would load as full health.
  if (EncryptedPrefs::GetFloat(key) <= 0.0f) EncryptedPrefs::SetFloat(key, FaintedHealth);
}

engine::Seq CurrentHealth::BodyDamage() {
  co_await engine::wait(0.2f);
  body->hide();
  if (HitPrefab) HitPrefab->show();
  co_await engine::wait(0.1f);
  for (int i = 0; i < 2; ++i) {
    body->show();
    co_await engine::wait(0.1f);
    body->hide();
    co_await engine::wait(0.1f);
  }
  body->show();
  co_await engine::wait(1.0f);
  if (HitPrefab) HitPrefab->hide();
}

engine::Seq CurrentHealth::W(float s) {
  co_await engine::wait(s);
  dead = true;
  co_await engine::wait(1.9f);
  // Cleared before the move back, so Update no longer pulls the object away from origSpot and the
  // next showing starts there.
  dead = false;
  object().setPosition(origSpot);
  object().hide();
}

void CurrentHealth::Update() {
  if (!dead) return;
  const engine::Vec3 p = object().position();
  const engine::Vec3 q = DeadSpot->position();
  const float t = std::min(2.0f * world().frameTime(), 1.0f);
  object().setPosition(p + (q - p) * t);
}

void CurrentHealth::CheckBodyActive() {
  if (body && !body->shown()) body->show();
}

void CurrentHealth::Describe(engine::ClassDef<CurrentHealth>& d) {
  d.field("maxHealth", &CurrentHealth::maxHealth)
      .field("currentHealth", &CurrentHealth::currentHealth)
      .field("DeadSpot", &CurrentHealth::DeadSpot)
      .field("body", &CurrentHealth::body)
      .field("HitPrefab", &CurrentHealth::HitPrefab)
      .field("dead", &CurrentHealth::dead)
      .field("mine", &CurrentHealth::mine);
  d.method("Subtract", &CurrentHealth::Subtract)
      .method("BodyDamage", &CurrentHealth::BodyDamage)
      .method("W", &CurrentHealth::W)
      .method("CheckBodyActive", &CurrentHealth::CheckBodyActive);
}

ENGINE_CLASS(CurrentHealth)
