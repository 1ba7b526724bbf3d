#include "battle/HealthBar.h"

#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/Describe.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

// The episode scenes "1" and "3" drive their labels from their directors and
// turn engine, which are not part of the story build: there a label decides
// its side and pins itself, like in the story chapters.

void HealthBar::Awake() {
  sceneName = world().activeSceneName();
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
    canv->camera = cameraObject && cameraObject->getComponent<engine::Camera>() ? cameraObject : nullptr;
  }
  OrigPos = object().position();
  Static = true;
}

void HealthBar::OnEnable() {}

void HealthBar::Update() {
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
