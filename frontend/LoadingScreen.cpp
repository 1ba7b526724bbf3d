#include "frontend/LoadingScreen.h"

#include <cmath>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

// The label for a whole-percent progress: no decimals ever.
std::string progressLabel(float percent) {
  return "Loading : " + engine::formatInt(static_cast<int>(percent)) + "%";
}

// True when `o` is `self` or one of its ancestors.
bool holds(const engine::Object* o, const engine::Object* self) {
  for (const engine::Object* p = self; p; p = p->parent())
    if (p == o) return true;
  return false;
}

}  // namespace

void LoadingScreen::Awake() {
  LoadPanel->hide();
  cam->hide();
}

void LoadingScreen::Start() {
  start(X());
  l = Prefs::GetInt("Language");
}

engine::Seq LoadingScreen::X() {
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  for (const auto& d : destroyables) {
    if (!d.isSet()) continue;
    // Removing the screen's own object (or a parent of it) would end the load
    // before it began and leave the player on a black screen.
    if (holds(d.get(), &object())) {
      world().log().error(displayName() + ": destroyables lists \"" + d->name() +
                          "\", which holds the loading screen; it is left in place");
      continue;
    }
    world().destroy(d);
  }
  cam->show();
  blk->crossFadeAlpha(0, 1);
  start(Load());
}

engine::Seq LoadingScreen::Load() {
  LoadPanel->show();
  txt->text = progressLabel(loadProgress);
  circleBar->setFillAmount(loadProgress);
  std::shared_ptr<engine::AsyncLoad> op = world().prepareScene(sceneName);
  while (true) {
    if (op->done) co_return;
    if (op->failed) {
      // Stays on the last label; the engine has logged why.
      world().log().error(displayName() + ": scene \"" + sceneName + "\" cannot be loaded");
      co_return;
    }
    loadProgress = std::trunc(op->progress * 100.0f);
    txt->text = progressLabel(loadProgress);
    circleBar->setFillAmount(op->progress);
    co_await engine::nextFrame();
  }
}

void LoadingScreen::Describe(engine::ClassDef<LoadingScreen>& d) {
  d.field("txt", &LoadingScreen::txt)
      .field("circleBar", &LoadingScreen::circleBar)
      .field("blk", &LoadingScreen::blk)
      .field("destroyables", &LoadingScreen::destroyables)
      .field("cam", &LoadingScreen::cam)
      .field("LoadPanel", &LoadingScreen::LoadPanel);
}

ENGINE_CLASS(LoadingScreen)
