#include "frontend/LoadingScreen.h"

void LoadingScreen::Awake() {
  // TODO
}

void LoadingScreen::Start() {
  // TODO
}

engine::Seq LoadingScreen::X() {
  co_return;  // TODO
}

engine::Seq LoadingScreen::Load() {
  co_return;  // TODO
}

void LoadingScreen::Describe(engine::ClassDef<LoadingScreen>& d) {
  d.field("sceneName", &LoadingScreen::sceneName)
      .field("txt", &LoadingScreen::txt)
      .field("circleBar", &LoadingScreen::circleBar)
      .field("blk", &LoadingScreen::blk)
      .field("destroyables", &LoadingScreen::destroyables)
      .field("cam", &LoadingScreen::cam)
      .field("LoadPanel", &LoadingScreen::LoadPanel);
}

ENGINE_REGISTER(LoadingScreen)
