#include "frontend/UIFaders.h"

void UIFaders::Awake() {
  // TODO
}

void UIFaders::OnEnable() {
  // TODO
}

engine::Seq UIFaders::FadeOut() {
  co_return;  // TODO
}

engine::Seq UIFaders::FadeIn() {
  co_return;  // TODO
}

void UIFaders::Describe(engine::ClassDef<UIFaders>& d) {
  d.field("Children", &UIFaders::Children)
      .field("StartFaded", &UIFaders::StartFaded)
      .field("secs", &UIFaders::secs);
}

ENGINE_REGISTER(UIFaders)
