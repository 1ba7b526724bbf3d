/*
 * Plays a timed sequence that reads three flags of a NewAssets1 and shows a tick or a cross for
 * each. Start looks the holder up before it starts UpdateRecord, because the sequence reads na.
 */
#include "episodes/prologue/ResultPanel.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void ResultPanel::Start() {
  na = world().findComponent<NewAssets1>();
  if (!na)
    world().log().warning(displayName() + ": no NewAssets1 holds the prologue's results; every result shows a cross");
  start(UpdateRecord());
}

engine::Seq ResultPanel::UpdateRecord() {
  // Without the holder nothing was achieved in this run.
  auto result = [this](bool NewAssets1::*flag) { return na.isSet() && (*na).*flag; };
  GoButton->object().hide();
  co_await engine::wait(1);
  (result(&NewAssets1::collectPotions) ? y1 : x1)->show();
  co_await engine::wait(1.3f);
  (result(&NewAssets1::caughtVasht) ? y2 : x2)->show();
  co_await engine::wait(1.3f);
  (result(&NewAssets1::escapeScene) ? y3 : x3)->show();
  co_await engine::wait(1.3f);
  x4->show();
  co_await engine::wait(2);
  GoButton->object().show();
  if (GoButton->image) GoButton->image->crossFadeAlpha(1, 1);
  // The search may return the button's own image, which is already fading, so only a different one
  // is faded here.
  if (auto* first = GoButton->object().getComponentInChildren<engine::Image>(); first && first != GoButton->image.get())
    first->crossFadeAlpha(1, 1);
}

void ResultPanel::Describe(engine::ClassDef<ResultPanel>& d) {
  d.field("y1", &ResultPanel::y1)
      .field("y2", &ResultPanel::y2)
      .field("y3", &ResultPanel::y3)
      .field("x1", &ResultPanel::x1)
      .field("x2", &ResultPanel::x2)
      .field("x3", &ResultPanel::x3)
      .field("x4", &ResultPanel::x4)
      .field("GoButton", &ResultPanel::GoButton);
}

ENGINE_CLASS(ResultPanel)
