#include "world/EndScene.h"

void EndScene::Awake() {
  // TODO
}

void EndScene::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq EndScene::EnableLater() {
  co_return;  // TODO
}

engine::Seq EndScene::Exit() {
  co_return;  // TODO
}

void EndScene::Describe(engine::ClassDef<EndScene>& d) {
  d.field("LevelToLoad", &EndScene::LevelToLoad)
      .field("LoadGO", &EndScene::LoadGO);
}

ENGINE_REGISTER(EndScene)
