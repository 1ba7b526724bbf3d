// The boot scene's consent panel, the prologue's opening, the trailer's shots,
// the menu and a battle in the first chapter, drawn in a window under Xvfb,
// written as PNG, read back and checked by their pixels.
#include <gtest/gtest.h>

#include "OutsideWorld.h"
#include "WindowFixture.h"
#include "engine/platform/UiPass.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// The picture as it comes back from its PNG file.
Picture drawn(GameWindow& window, const std::string& name) {
  window.draw();
  std::string path = keep(window.picture(), name);
  return readPng(path);
}

// An object's rectangle in window pixels.
ScreenRect pixels(World& world, const Object& o, const Vec2& window) {
  Canvas* c = canvasOf(o);
  EXPECT_NE(c, nullptr) << o.path();
  float s = c->scaleFor(window);
  auto r = layoutRect(o, c->sizeFor(window));
  return ScreenRect{r->min * s, r->max * s};
}

// A button's rectangle is in its colour (as its look and alpha leave it over
// what lies beside it), and its label's box holds text pixels.
void expectButton(World& world, const Picture& p, Button& b, const Vec2& window) {
  SCOPED_TRACE(b.object().path());
  Image* image = b.object().getComponent<Image>();
  ASSERT_NE(image, nullptr);
  ScreenRect r = pixels(world, b.object(), window);
  Color c = applyLook(image->visibleColor(), b.interactable ? ButtonLook::Normal : ButtonLook::Disabled);
  // A pixel inside near the right edge, away from icon and text; what is under it, just outside.
  int y = static_cast<int>((r.min.y + r.max.y) / 2);
  int inside = static_cast<int>(r.max.x) - 4, outside = static_cast<int>(r.max.x) + 3;
  Rgb under = pixel(p, outside, y);
  Rgb want{static_cast<int>(std::lround(c.r * 255 * c.a + under.r * (1 - c.a))),
           static_cast<int>(std::lround(c.g * 255 * c.a + under.g * (1 - c.a))),
           static_cast<int>(std::lround(c.b * 255 * c.a + under.b * (1 - c.a)))};
  EXPECT_TRUE(near(pixel(p, inside, y), want)) << str(pixel(p, inside, y)) << " want " << str(want);
  EXPECT_TRUE(near(pixel(p, static_cast<int>(r.min.x) + 3, static_cast<int>(r.min.y) + 3), want));
  // Text: pixels of the label's box far from the button's colour.
  Object* label = b.object().child("Label");
  ASSERT_NE(label, nullptr);
  ScreenRect t = pixels(world, *label, window);
  int ink = 0;
  Rgb face = pixel(p, inside, y);
  for (int yy = static_cast<int>(t.min.y); yy < static_cast<int>(t.max.y); ++yy)
    for (int xx = static_cast<int>(t.min.x); xx < static_cast<int>(t.max.x); ++xx)
      if (!near(pixel(p, xx, yy), face, 60)) ++ink;
  EXPECT_GE(ink, 6) << "no text in " << b.object().path();
}

// The filled width of a bar: the run of its colour along its middle row.
float filledWidth(const Picture& p, const ScreenRect& r, Rgb colour) {
  int y = static_cast<int>((r.min.y + r.max.y) / 2);
  int n = 0;
  for (int x = static_cast<int>(std::floor(r.min.x)); x < static_cast<int>(std::ceil(r.max.x)); ++x)
    if (near(pixel(p, x, y), colour, 10)) ++n;
  return static_cast<float>(n);
}

// The share of a picture's pixels in rows [y0, y1) that are not black.
double litShare(const Picture& p, int y0, int y1) {
  int lit = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.width; ++x, ++all)
      if (!near(pixel(p, x, y), {0, 0, 0}, 24)) ++lit;
  return all ? static_cast<double>(lit) / all : 0;
}

// The share of a picture's pixels in rows [y0, y1) that are not the clear sky.
double notSkyShare(const Picture& p, int y0, int y1) {
  const Rgb sky{120, 148, 179};
  int seen = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.width; ++x, ++all)
      if (!near(pixel(p, x, y), sky, 12)) ++seen;
  return all ? static_cast<double>(seen) / all : 0;
}

// Each shot of the trailer looks at its set: the middle of the picture is
// ground, trees and creatures, not an empty sky behind the captions.
TEST(Pictures, TrailerShotsShowTheirSets) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("Trailer");
  GameWindow window(world, false);
  const std::pair<double, const char*> shots[] = {{3, "trailer-opening"}, {9.3, "trailer-battle"}, {20, "trailer-chat"}};
  double at = 0;
  for (auto [t, name] : shots) {
    testsupport::seconds(world, t - at);
    at = t;
    Picture p = drawn(window, name);
    EXPECT_GT(notSkyShare(p, 180, 360), 0.3) << name;
  }
}

TEST(Pictures, BootShowsTheConsentPanelOverItsBlackBackdropWhileItWaits) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("Boot");
  GameWindow window(world, false);
  const Vec2 size = window.window().size();
  Object* gdpr = world.find("Canvas")->child("Gdpr");
  ASSERT_NE(gdpr, nullptr);
  ASSERT_TRUE(testsupport::runUntil(world, [&] { return gdpr->shownInHierarchy(); }, 10));
  testsupport::seconds(world, 2);  // still waiting for the answer
  ASSERT_TRUE(gdpr->shownInHierarchy());
  Picture p = drawn(window, "boot-consent");
  for (const char* b : {"Agree", "Decline"}) expectButton(world, p, *gdpr->child(b)->getComponent<Button>(), size);
  // The question above the buttons is written out.
  Object* message = gdpr->child("Message");
  ASSERT_NE(message, nullptr);
  ScreenRect m = pixels(world, *message, size);
  EXPECT_GT(litShare(p, static_cast<int>(m.min.y), static_cast<int>(m.max.y)), 0.01);
}

// The map reveal opens a round hole in black onto the first shot; after the
// opening the world is seen through the player's camera.
TEST(Pictures, PrologueOpensThroughAnIrisOntoTheWorld) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("New");
  GameWindow window(world, false);
  testsupport::seconds(world, 2);
  Picture iris = drawn(window, "prologue-iris");
  EXPECT_FALSE(near(pixel(iris, 480, 270), {0, 0, 0}, 24)) << str(pixel(iris, 480, 270));
  for (auto [x, y] : {std::pair{15, 90}, {945, 90}, {15, 450}, {945, 450}})
    EXPECT_TRUE(near(pixel(iris, x, y), {0, 0, 0}, 8)) << x << ", " << y << ": " << str(pixel(iris, x, y));

  testsupport::seconds(world, 28);
  ASSERT_EQ(world.activeSceneName(), "New");
  Picture play = drawn(window, "prologue-play");
  // Between the letterbox bars: ground, sky and the starters, not black.
  EXPECT_GT(litShare(play, 80, 460), 0.9);
}

TEST(Pictures, MenuOpensFromBlackAndShowsItsButtonsWithLabels) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("Menu");
  GameWindow window(world, false);
  const Vec2 size = window.window().size();
  ASSERT_EQ(size, Vec2(960, 540));
  world.frame();
  Picture first = drawn(window, "menu-first");
  for (auto [x, y] : {std::pair{480, 270}, {20, 20}, {940, 520}})
    EXPECT_TRUE(near(pixel(first, x, y), {0, 0, 0}, 8)) << "not black at " << x << ", " << y << ": "
                                                          << str(pixel(first, x, y));
  for (int i = 0; i < 90; ++i) world.frame();  // past the one-second fade
  Picture menu = drawn(window, "menu");
  int buttons = 0;
  forEachUiObject(world, size, [&](const UiNode& n) {
    if (Button* b = n.object->getComponent<Button>()) {
      expectButton(world, menu, *b, size);
      ++buttons;
    }
  });
  EXPECT_GE(buttons, 3);
}

TEST(Pictures, BattleInOutsideShowsMoveButtonsAndHealthBarsThatFollowTheirFill) {
  REQUIRE_DISPLAY();
  Outside game(960, 540);
  GameWindow window(game.world, false);
  const Vec2 size = window.window().size();
  game.world.frame();
  Picture first = drawn(window, "outside-first");
  EXPECT_TRUE(near(pixel(first, 480, 300), {0, 0, 0}, 8)) << str(pixel(first, 480, 300));

  game.walkIntoBattle();
  Picture battle = drawn(window, "outside-battle");
  for (const char* m : {"Move1", "Move2", "Move3", "Move4"}) {
    Object* o = game.world.find(m);
    ASSERT_NE(o, nullptr) << m;
    expectButton(game.world, battle, *o->getComponent<Button>(), size);
  }

  // The enemy's bar, full, then after the first hit.
  Object* bar = game.enemy()->object().child("Label/HealthBar");
  ASSERT_NE(bar, nullptr);
  Image* fill = bar->getComponent<Image>();
  const ScreenRect r = pixels(game.world, *bar, size);
  auto expectFill = [&](const Picture& p) {
    float want = fill->fillAmount() * r.size().x;
    float got = filledWidth(p, r, rgb(fill->visibleColor()));
    EXPECT_NEAR(got, want, 2.0f) << "fill " << fill->fillAmount() << " of " << r.size().x << " pixels";
  };
  expectFill(battle);
  const float before = fill->fillAmount();
  game.world.find("Move1")->getComponent<Button>()->click();
  // The hit lands and the bar slides down to its new value.
  float last = -1;
  int still = 0;
  ASSERT_TRUE(game.runUntil([&] {
    float f = fill->fillAmount();
    still = (f == last) ? still + 1 : 0;
    last = f;
    return f < before && still > 10;
  }, 10));
  Picture hit = drawn(window, "outside-hit");
  EXPECT_LT(fill->fillAmount(), before);
  expectFill(hit);
}

}  // namespace

namespace {

// The highest row (from the bottom) with ink in a rectangle: pixels much
// darker than the white ground.
int inkTop(const Picture& p, const ScreenRect& r) {
  for (int y = static_cast<int>(r.max.y) - 1; y >= static_cast<int>(r.min.y); --y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
      if (pixel(p, x, y).r < 128) return y;
  return -1;
}

// "ที่นี่" drawn shaped: its tone marks stand above the upper vowels, so its
// ink reaches well above that of "ทีนี", the same word without them (drawn
// character by character the marks fall into the vowels and the two match).
TEST(Pictures, ThaiToneMarksAreDrawnAboveTheirVowels) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  auto text = [](const char* name, float x, const char* content) {
    return nlohmann::json{{"name", name},
                          {"rect", {{"anchor", {0.5, 0.5}}, {"pivot", {0.5, 0.5}}, {"size", {700, 400}}}},
                          {"anchoredPosition", {x, 0}},
                          {"components", {{{"class", "Text"}, {"fields", {{"text", content}, {"fontSize", 160}, {"color", {0, 0, 0, 1}}}}}}}};
  };
  nlohmann::json objects = nlohmann::json::array(
      {{{"name", "Canvas"},
        {"components", {{{"class", "Canvas"}}}},
        {"children",
         {{{"name", "Ground"},
           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
           {"components", {{{"class", "Image"}}}}},
          text("Marked", -450, "ที่นี่"), text("Plain", 450, "ทีนี")}}}});
  world.registerScene("Thai", {{"objects", objects}});
  world.loadScene("Thai");
  world.frame();
  GameWindow window(world, false);
  Picture p = drawn(window, "thai");
  const Vec2 size = window.window().size();
  Object& canvas = *world.find("Canvas");
  int marked = inkTop(p, pixels(world, *canvas.child("Marked"), size));
  int plain = inkTop(p, pixels(world, *canvas.child("Plain"), size));
  ASSERT_GT(plain, 0) << keep(p, "thai");
  // 160 canvas units at half scale: 80 pixels to the em; the marks add about a sixth of it.
  EXPECT_GT(marked - plain, 8) << "tone marks drawn into the vowels: " << keep(p, "thai");
}

}  // namespace
