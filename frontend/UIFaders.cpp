/*
 * Two coroutines, started each time the component is enabled, drive the fades, and both end in
 * fadeAll. Awake has to run first, since it fills either the two lists or the object's own pair of
 * references, and fadeAll works from what was collected there.
 */
#include "frontend/UIFaders.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

void UIFaders::Awake() {
  if (Children) {
    // Every descendant, hidden ones included, so widgets shown later fade too.
    for (engine::Object* o : object().descendants()) {
      for (engine::Image* img : o->getComponents<engine::Image>()) childImages.emplace_back(img);
      for (engine::Text* txt : o->getComponents<engine::Text>()) childTexts.emplace_back(txt);
    }
    return;
  }
  I = getComponent<engine::Image>();
  t = getComponent<engine::Text>();
  if (I) imageAlpha = I->color.a;
  if (t) textAlpha = t->color.a;
}

void UIFaders::OnEnable() {
  // Both sequences run side by side: FadeOut sets alpha 0 after wait(0), while FadeIn is still
  // waiting its secs.
  if (StartFaded) start(FadeOut());
  start(FadeIn());
}

void UIFaders::fadeAll(float target, float duration) {
  if (t) t->crossFadeAlpha(target, duration);
  if (I) I->crossFadeAlpha(target, duration);
  if (!Children) return;
  // The list was filled once, so an entry is tested before each use.
  for (auto& img : childImages)
    if (img) img->crossFadeAlpha(target, duration);
  for (auto& txt : childTexts)
    if (txt) txt->crossFadeAlpha(target, duration);
}

engine::Seq UIFaders::FadeOut() {
  co_await engine::wait(0);
  fadeAll(0, 0);
}

engine::Seq UIFaders::FadeIn() {
  co_await engine::wait(secs);
  fadeAll(1, 1);
}

void UIFaders::Describe(engine::ClassDef<UIFaders>& d) {
  d.field("Children", &UIFaders::Children)
      .field("StartFaded", &UIFaders::StartFaded)
      .field("secs", &UIFaders::secs);
}

ENGINE_CLASS(UIFaders)
