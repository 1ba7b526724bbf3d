/*
 * Finds the creature a battle label belongs to and writes its name, level and health on the label.
 * The finished strings are kept in lines_ together with the values they were made from, so
 * formatting happens only after a change.
 */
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
  // The player's record is tried before the enemy's; with neither above the label, Update leaves
  // the texts alone.
  if (Quorvet* mine = object().getComponentInParent<Quorvet>()) {
    level = mine->Level;
    model = &mine->object();
  } else if (EnemyQuorvet* enemy = object().getComponentInParent<EnemyQuorvet>()) {
    level = enemy->Level;
    model = &enemy->object();
  }
  if (!model) return;
  const CurrentHealth* health = model->getComponent<CurrentHealth>();
  // The lines are made again only when what they read changes; they are
  // written every frame all the same.
  const bool same = model == lines_.model && model->name() == lines_.modelName && level == lines_.level &&
                    (health != nullptr) == lines_.hasHealth &&
                    (!health || (health->currentHealth == lines_.current && health->maxHealth == lines_.max));
  // The name is compared as well as the pointer, so renaming the same model also remakes the
  // lines.
  if (!same) {
    lines_.model = model;
    lines_.modelName = model->name();
    lines_.level = level;
    lines_.hasHealth = health != nullptr;
    lines_.current = health ? health->currentHealth : 0;
    lines_.max = health ? health->maxHealth : 0;
    // Only a leading "e_" is cut: "e_Kriri" shows as "Kriri", and a player's "Kriri" stays whole.
    lines_.name = speciesOfModel(model->name());
    lines_.levelLine = "Lvl : " + engine::formatInt(level);
    lines_.healthLine = health ? engine::formatFloat(health->currentHealth) + "/" + engine::formatFloat(health->maxHealth) : "";
  }
  if (NameText) NameText->text = lines_.name;
  // The name needs no HealthBar, so it is written before this exit.
  if (!bar) return;
  if (bar->LevelText) bar->LevelText->text = lines_.levelLine;
  // A model without CurrentHealth leaves the health text untouched instead of blanking it.
  if (health && bar->HealthText) bar->HealthText->text = lines_.healthLine;
}

void LabelLines::Describe(engine::ClassDef<LabelLines>& d) {
  d.field("label", &LabelLines::label).field("NameText", &LabelLines::NameText);
}

ENGINE_CLASS(LabelLines)
