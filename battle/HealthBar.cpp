/*
 * Ties a battle label to one side and, in scenes "1" and "3", copies that side's health and level
 * from the episode's turn engine into its texts every frame. Awake has to come first, because the
 * scene name and side it settles steer OnEnable and Update. Start then takes the position that
 * Update keeps restoring.
 */
#include "battle/HealthBar.h"

#include "battle/EpisodeTurns.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Describe.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void HealthBar::Awake() {
  sceneName = world().activeSceneName();
  if (sceneName == "1") ml = EpisodeTurns::find(world(), 1);
  if (sceneName == "3")
    if (const engine::ClassInfo* director = engine::Registry::instance().find("Three"))
      ml3 = world().findComponent(*director);
  // A side set in the scene is kept. Otherwise the nearest record up the hierarchy decides, the
  // player's being tried first; with neither, Option stays PickOne and writeLines writes nothing.
  if (Option == T::PickOne) {
    if (object().getComponentInParent<Quorvet>())
      Option = T::Mine;
    else if (object().getComponentInParent<EnemyQuorvet>())
      Option = T::Enemy;
  }
  if (Option == T::Mine && XPText) {
    XPText->text.clear();
    if (XPText->object().shown()) XPText->object().hide();
  }
}

void HealthBar::Start() {
  if (canv) {
    engine::Object* cameraObject = world().find("Camera");
    // An object named "Camera" without a Camera component counts as none, and the canvas camera is
    // cleared.
    canv->camera = cameraObject && cameraObject->getComponent<engine::Camera>() ? cameraObject : nullptr;
  }
  // Taken before Static is set: pinning without it would move the label to OrigPos's initial zero.
  OrigPos = object().position();
  Static = true;
}

void HealthBar::OnEnable() {
  if (sceneName == "1" && Option == T::Enemy && ml) ml->setEnemyBar(this);
  if (sceneName == "3") ml3ml = EpisodeTurns::find(world(), 3);
}

void HealthBar::writeLines(const Stat& bars, const engine::Ref<Quorvet>& mine,
                           const engine::Ref<EnemyQuorvet>& enemy) {
  float current = 0, maximum = 0;
  int level = 0;
  if (Option == T::Mine && mine) {
    current = bars.CurrentVal();
    maximum = bars.MaxVal();
    level = mine->Level;
  } else if (Option == T::Enemy && enemy) {
    current = bars.CurrentVal_E();
    maximum = bars.MaxVal_E();
    level = enemy->Level;
  } else {
    // Leaves the texts as they are while the side is undecided or its record is unset.
    return;
  }
  if (HealthText) HealthText->text = engine::formatFloat(current) + "/" + engine::formatFloat(maximum);
  if (LevelText) LevelText->text = " Lvl : " + engine::formatInt(level);
}

void HealthBar::Update() {
  if (sceneName == "1" && ml)
    writeLines(ml->bars(), ml->playerRecord(), ml->enemyRecord());
  else if (sceneName == "3" && ml3ml)
    writeLines(ml3ml->bars(), ml3ml->playerRecord(), ml3ml->enemyRecord());
  if (Static) object().setPosition(OrigPos);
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

ENGINE_CLASS(HealthBar)
