/*
 * Shows a panel and hides the joystick when the player enters the trigger, until V closes it. V
 * also saves a mark, and Awake destroys the object when it finds that mark.
 */
#include "world/DebrisChecker.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/Manager.h"
#include "world/UIHolder.h"

void DebrisChecker::Awake() {
  ui = world().findComponent<UIHolder>();
  m = world().findComponent<Manager>();
  if (Prefs::GetInt("Debris1") >= 1) world().destroy(&object());
}

void DebrisChecker::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  ui->debrisPanel->show();
  m->LJoystick->hide();
}

void DebrisChecker::V() {
  ui->debrisPanel->hide();
  m->LJoystick->show();
  // Saved before the object goes, so the panel is not offered again after a reload.
  Prefs::SetInt("Debris1", 1);
  world().destroy(&object());
}

void DebrisChecker::Describe(engine::ClassDef<DebrisChecker>& d) {
  d.method("V", &DebrisChecker::V);
}

ENGINE_CLASS(DebrisChecker)
