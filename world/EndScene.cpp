#include "world/EndScene.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "world/Arrival.h"
#include "world/Player_Story.h"
#include "world/SceneSwitcher.h"
#include "world/UIHolder.h"

std::string EndScene::SceneFor(int level) {
  switch (level) {
    case 1: return "Outside";
    case 2: return "Outside2";
    case 3: return "Outside3";
    case 4: return "Outside4";
    default: return "";
  }
}

void EndScene::Awake() {
  ui = world().findComponent<UIHolder>();
  bxc = getComponent<engine::BoxCollider>();
  if (!bxc) {
    world().log().error(displayName() + ": no box collider of its own");
    return;
  }
  // A player who starts the scene inside the exit is not sent on at once.
  if (bxc->enabled()) bxc->setEnabled(false);
  start(EnableLater());
}

void EndScene::OnTriggerEnter(engine::Collider& other) {
  if (!arrival::isPlayer(other)) return;
  if (SceneFor(LevelToLoad).empty()) {
    // A bad chapter number would store a spawn chapter that does not exist.
    world().log().error(displayName() + ": LevelToLoad " + engine::formatInt(LevelToLoad) +
                        " is not a chapter 1 to 4; the exit does nothing");
    return;
  }
  ui->blk->crossFadeAlpha(1, 1);
  if (auto* hub = other.object().getComponent<Player_Story>()) hub->canEncounter = false;
  start(Exit());
}

engine::Seq EndScene::EnableLater() {
  co_await engine::wait(3);
  bxc->setEnabled(true);
}

engine::Seq EndScene::Exit() {
  co_await engine::wait(1);
  Prefs::SetInt("Scene", LevelToLoad);
  LoadGO->show();
  // The loading screen starts after this frame, so it reads the name set here.
  auto* loader = LoadGO->getComponent<SceneSwitcher>();
  if (!loader) {
    world().log().error(displayName() + ": \"" + LoadGO->name() + "\" carries no LoadingScreen");
    co_return;
  }
  loader->sceneName = SceneFor(LevelToLoad);
}

void EndScene::Describe(engine::ClassDef<EndScene>& d) {
  d.field("LevelToLoad", &EndScene::LevelToLoad)
      .field("LoadGO", &EndScene::LoadGO);
}

ENGINE_CLASS(EndScene)
