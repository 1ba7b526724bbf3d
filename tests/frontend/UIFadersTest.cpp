// Widget faders: own widgets or every widget below, optional quick fade-out,
// fade-in after the delay, on every showing.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "frontend/UIFaders.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct Faders : ::testing::Test {
  World world{testsupport::memoryStore()};
  Object* panel = nullptr;
  Image* ownImage = nullptr;
  Text* ownText = nullptr;
  Image* childImage = nullptr;
  Text* hiddenChildText = nullptr;

  // The options are set while the panel is still hidden, because showing it starts the fades with
  // whatever values they hold then. Calling it again in one test would replace the fixture's
  // pointers.
  UIFaders* make(bool children, bool startFaded, float secs = 2) {
    panel = world.createObject("Panel", nullptr, false);
    ownImage = panel->addComponent<Image>();
    // Differs from the fade alpha of 1, so a test can tell the colour's own alpha from the one the
    // fader drives.
    ownImage->color.a = 0.5f;
    ownText = panel->addComponent<Text>();
    childImage = world.createObject("Icon", panel)->addComponent<Image>();
    hiddenChildText = world.createObject("Note", panel, false)->addComponent<Text>();
    auto* f = panel->addComponent<UIFaders>();
    f->Children = children;
    f->StartFaded = startFaded;
    f->secs = secs;
    panel->show();
    return f;
  }
};

TEST_F(Faders, OwnWidgetsFadeOutAtOnceThenInAfterTheDelay) {
  UIFaders* f = make(false, true);
  EXPECT_FLOAT_EQ(f->imageAlpha, 0.5f);
  EXPECT_FLOAT_EQ(f->textAlpha, 1.0f);
  EXPECT_TRUE(f->childImages.empty());
  world.frame();
  EXPECT_FLOAT_EQ(ownImage->fadeAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(ownText->fadeAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(childImage->fadeAlpha(), 1.0f);  // not its own
  // With secs at 2, this is about 0.4 s into the fade-in. A one-second ramp would stand near 0.4,
  // and the bounds leave room for frame steps. One more second ends it.
  world.runFor(2.4);
  EXPECT_GT(ownImage->fadeAlpha(), 0.2f);
  EXPECT_LT(ownImage->fadeAlpha(), 0.6f);
  world.runFor(1);
  EXPECT_FLOAT_EQ(ownImage->fadeAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(ownText->fadeAlpha(), 1.0f);
  // The colour alphas are left alone.
  EXPECT_FLOAT_EQ(ownImage->color.a, 0.5f);
}

TEST_F(Faders, ChildrenModeFadesEveryWidgetBelowOnEachShowing) {
  UIFaders* f = make(true, true, 0.5f);
  EXPECT_EQ(f->childImages.size(), 1u);
  EXPECT_EQ(f->childTexts.size(), 1u);  // the hidden one too
  world.frame();
  EXPECT_FLOAT_EQ(childImage->fadeAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(hiddenChildText->fadeAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(ownImage->fadeAlpha(), 1.0f);  // below it only
  world.runFor(1.6);
  EXPECT_FLOAT_EQ(childImage->fadeAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(hiddenChildText->fadeAlpha(), 1.0f);

  // The alphas are back at 1 by now, so reading 0 after the next frame proves that the quick
  // fade-out ran a second time.
  panel->hide();
  panel->show();
  world.frame();
  EXPECT_FLOAT_EQ(childImage->fadeAlpha(), 0.0f);
  world.runFor(1.6);
  EXPECT_FLOAT_EQ(childImage->fadeAlpha(), 1.0f);
}

TEST_F(Faders, WithoutStartFadedOnlyTheFadeInRuns) {
  make(false, false);
  // A zero duration sets the alpha at once. It must still be 0.25 at 1.9 s, as a fade-out would
  // have taken it to 0 and an early fade-in would have raised it.
  ownImage->crossFadeAlpha(0.25f, 0);
  world.runFor(1.9);
  EXPECT_FLOAT_EQ(ownImage->fadeAlpha(), 0.25f);
  world.runFor(1.2);
  EXPECT_FLOAT_EQ(ownImage->fadeAlpha(), 1.0f);
}

}  // namespace
