#include "battle/LabelLines.h"

#include <string>

#include "battle/HealthBar.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/core/Describe.h"
#include "engine/core/Values.h"

namespace {
// An enemy model is named "e_" and the species.
std::string speciesOfModel(const std::string& name) { return name.rfind("e_", 0) == 0 ? name.substr(2) : name; }
}  // namespace

void LabelLines::Update() {
  HealthBar* bar = label ? label.get() : getComponent<HealthBar>();
  int level = 0;
  const engine::Object* model = nullptr;
  if (Quorvet* mine = object().getComponentInParent<Quorvet>()) {
    level = mine->Level;
    model = &mine->object();
  } else if (EnemyQuorvet* enemy = object().getComponentInParent<EnemyQuorvet>()) {
    level = enemy->Level;
    model = &enemy->object();
  }
  if (!model) return;
  if (NameText) NameText->text = speciesOfModel(model->name());
  if (!bar) return;
  if (bar->LevelText) bar->LevelText->text = "Lvl : " + engine::formatInt(level);
  if (const CurrentHealth* health = model->getComponent<CurrentHealth>(); health && bar->HealthText)
    bar->HealthText->text = engine::formatFloat(health->currentHealth) + "/" + engine::formatFloat(health->maxHealth);
}

void LabelLines::Describe(engine::ClassDef<LabelLines>& d) {
  d.field("label", &LabelLines::label).field("NameText", &LabelLines::NameText);
}

ENGINE_CLASS(LabelLines)
