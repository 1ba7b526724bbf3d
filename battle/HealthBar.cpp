#include "battle/HealthBar.h"

void HealthBar::Awake() {
  // TODO
}

void HealthBar::Start() {
  // TODO
}

void HealthBar::OnEnable() {
  // TODO
}

void HealthBar::Update() {
  // TODO
}

void HealthBar::Describe(engine::ClassDef<HealthBar>& d) {
  d.field("canv", &HealthBar::canv)
      .field("LevelText", &HealthBar::LevelText)
      .field("HealthText", &HealthBar::HealthText)
      .field("XPText", &HealthBar::XPText)
      .field("Bar", &HealthBar::Bar)
      .field("XPBar", &HealthBar::XPBar)
      .field("Option", &HealthBar::Option);
}

ENGINE_REGISTER(HealthBar)
