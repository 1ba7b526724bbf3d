// Rectangles of UI objects on a canvas: anchors, pivot, size, anchored
// position and scale, nested; the canvas's fit to a window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using nlohmann::json;

namespace {

// A missing rectangle ends only this helper, before it is dereferenced; the calling test goes on
// with its next case. The text passed in names the case in the failure.
void expectRect(const std::optional<ScreenRect>& r, Vec2 min, Vec2 max, const std::string& what) {
  ASSERT_TRUE(r.has_value()) << what;
  EXPECT_NEAR(r->min.x, min.x, 1e-3) << what;
  EXPECT_NEAR(r->min.y, min.y, 1e-3) << what;
  EXPECT_NEAR(r->max.x, max.x, 1e-3) << what;
  EXPECT_NEAR(r->max.y, max.y, 1e-3) << what;
}

TEST(Layout, RectanglesFollowAnchorsPivotSizePositionAndScale) {
  World world;
  Object* canvas = world.createObject("Canvas");
  canvas->addComponent<Canvas>();
  Object* panel = world.createObject("Panel", canvas);
  Object* item = world.createObject("Item", panel);
  const Vec2 screen(1000, 500);
  // A layout lists the lower anchor, the upper anchor, the pivot and the size. The size is added
  // to the span between the anchors, so with stretched anchors it acts as a margin: a span of 1000
  // by 250 and a size of -40 by -20 give 960 by 230. Centred on (500, 125), that runs from (20,
  // 10) to (980, 240).
  struct Case {
    const char* what;
    RectLayout panel;
    Vec2 panelPos;
    Vec3 panelScale;
    RectLayout item;
    Vec2 itemPos;
    Vec2 min, max;  // the item's
  } cases[] = {
      {"stretched parent, centred fixed item", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {0, 0}, {1, 1, 1},
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}}, {0, 0}, {450, 230}, {550, 270}},
      {"corner anchor and pivot with an offset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {0, 0}, {1, 1, 1},
       {{1, 1}, {1, 1}, {1, 1}, {200, 50}}, {-10, -20}, {790, 430}, {990, 480}},
      {"stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {0, 0}, {1, 1, 1},
       {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-40, -20}}, {0, 0}, {20, 10}, {980, 240}},
      {"inside a moved fixed parent", {{0, 0}, {0, 0}, {0, 0}, {400, 200}}, {100, 50}, {1, 1, 1},
       {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {100, 20}}, {0, 10}, {250, 60}, {350, 80}},
      {"a parent scaled about its pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}}, {0, 0}, {2, 2, 1},
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {0, 0}, {300, 150}, {700, 350}},
  };
  // The same two objects serve all cases, so the panel's rect, position and scale and the item's
  // rect and position are set anew each time; one left out would carry over from the case before.
  for (const Case& c : cases) {
    panel->setRect(c.panel);
    panel->setAnchoredPosition(c.panelPos);
    panel->setLocalScale(c.panelScale);
    item->setRect(c.item);
    item->setAnchoredPosition(c.itemPos);
    // For the corner case the anchor is (1000, 500) and the offset moves it to (990, 480). The
    // pivot (1, 1) makes that the upper corner, and a size of 200 by 50 puts the lower one at
    // (790, 430).
    expectRect(layoutRect(*item, screen), c.min, c.max, c.what);
  }
  expectRect(layoutRect(*canvas, screen), {0, 0}, screen, "the canvas covers the screen");
  // Outside a UI tree there is no rectangle; without layout an object has no size.
  EXPECT_FALSE(layoutRect(*world.createObject("Loose"), screen).has_value());
  Object* bare = world.createObject("Bare", canvas);
  // An object without layout fields falls back to the middle of its parent with no size, so both
  // corners are the same point.
  expectRect(layoutRect(*bare, screen), {500, 250}, {500, 250}, "no layout fields");
  EXPECT_FALSE(bare->hasRect());
}

TEST(Layout, CanvasFitsTheReferenceScreenInsideAnyWindow) {
  World world;
  auto* canvas = world.createObject("Canvas")->addComponent<Canvas>();
  canvas->referenceResolution = Vec2(1920, 1080);
  // The scale is the smaller of the width and height ratios, so the reference screen always fits;
  // the size is the window divided by the scale. For 960 by 1080 the ratios are 0.5 and 1, so the
  // scale is 0.5 and the size 1920 by 2160.
  struct Case {
    Vec2 window;
    float scale;
    Vec2 size;
  } cases[] = {
      {{1920, 1080}, 1.0f, {1920, 1080}},
      {{960, 540}, 0.5f, {1920, 1080}},
      {{960, 1080}, 0.5f, {1920, 2160}},  // taller: more room above and below
      {{3840, 1080}, 1.0f, {3840, 1080}},  // wider: more room at the sides
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(canvas->scaleFor(c.window), c.scale) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(canvas->sizeFor(c.window).x, c.size.x);
    EXPECT_FLOAT_EQ(canvas->sizeFor(c.window).y, c.size.y);
  }
}

TEST(Layout, SceneFilesGiveRectsAndTwoValuedAnchoredPositions) {
  World world;
  world.registerScene(
      "Ui", {{"objects",
              json::array({{{"name", "Canvas"},
                            {"components", json::array({{{"class", "Canvas"}}})},
                            {"children", json::array({{{"name", "Bar"},
                                                       {"anchoredPosition", {5, 6}},
                                                       {"rect", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"size", {300, 20}}}}}})}}})}});
  world.loadScene("Ui");
  Object* bar = world.find("Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->hasRect());
  // The scene gives two values, and the third is filled with 0.
  EXPECT_EQ(bar->anchoredPosition3D(), Vec3(5, 6, 0));
  // A single anchor stands for both corners, here the top left at (0, 1080), as y grows upward.
  // The offset moves it to (5, 1086), and the pivot (0, 1) hangs the 300 by 20 bar below and to
  // the right of that point.
  expectRect(layoutRect(*bar, {1920, 1080}), {5, 1066}, {305, 1086}, "top-left bar");
}

}  // namespace
