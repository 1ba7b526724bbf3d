// The game played by sight from a fresh start: real X pointer and keys under
// Xvfb, clicks at the points where the words a player reads are drawn, never
// at objects named by path: consent, then the prologue's opening and a walk.
#include <gtest/gtest.h>

#include <optional>

#include "FakeInput.h"
#include "WindowFixture.h"
#include "XPointer.h"
#include "creatures/Prefs.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiTree.h"
#include "world/FirstPersonController.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// Where a text reading `words` is drawn and can be seen: the centre of its
// rectangle, when a click there reaches a button that takes it.
std::optional<ScreenRect> drawnWords(World& world, const Vec2& size, const std::string& words) {
  std::optional<ScreenRect> found;
  forEachUiObject(world, size, [&](const UiNode& n) {
    for (Text* t : n.object->getComponents<Text>())
      if (t->isActive() && t->text == words && t->visibleColor().a > 0.5f) found = n.rect;
  });
  if (!found || !controlAt(world, size, found->center())) return std::nullopt;
  return found;
}

// Ink in a rectangle of the picture: light and dark pixels both.
bool inked(const Picture& p, const ScreenRect& r) {
  int darkest = 255, lightest = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
      Rgb c = pixel(p, x, y);
      int l = (c.r + c.g + c.b) / 3;
      darkest = std::min(darkest, l), lightest = std::max(lightest, l);
    }
  return lightest - darkest > 100;
}

TEST(PlayBySight, ConsentThenThePrologueOpensAndThePlayerWalksOnW) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("Boot");
  GameWindow window(world, true);
  FakeInput fake;
  ASSERT_TRUE(fake.connected());
  const int64_t tick = kTicksPerSecond / 60;
  const Vec2 size = window.window().size();
  auto framesUntil = [&](auto seen, double seconds, bool draw) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (seen()) return true;
      if (draw) window.frame(tick);
      else world.frame(tick);
    }
    return static_cast<bool>(seen());
  };

  // The consent question; "Agree" where it is drawn.
  std::optional<ScreenRect> agree;
  ASSERT_TRUE(framesUntil([&] { return (agree = drawnWords(world, size, "Agree")).has_value(); }, 20, true))
      << "no \"Agree\" to click: " << keep(window.picture(), "sight-boot");
  window.draw();
  ASSERT_TRUE(inked(window.picture(), *agree)) << "\"Agree\" is not drawn: " << keep(window.picture(), "sight-boot");
  ASSERT_TRUE(clickAt(window, fake, agree->center()));
  ASSERT_TRUE(framesUntil([&] { return world.activeSceneName() == "New"; }, 30, false)) << world.activeSceneName();
  EXPECT_EQ(Prefs::GetString("gdpr"), "1");

  // The prologue's opening holds the player; then the joystick is drawn and W walks.
  auto joystickShown = [&] {
    for (Joystick* j : world.findComponents<Joystick>())
      if (j->isActive() && uiNodeOf(world, size, *joystickBase(*j))) return true;
    return false;
  };
  ASSERT_TRUE(framesUntil([&] { return !joystickShown(); }, 2, false));
  ASSERT_TRUE(framesUntil(joystickShown, 60, false)) << keep(window.picture(), "sight-prologue");
  auto* mover = world.findComponent<FirstPersonController>();
  ASSERT_NE(mover, nullptr);
  Object* player = &mover->object();
  for (int i = 0; i < 30; ++i) window.frame(tick);
  const Vec3 start = player->position();
  // Focus follows the pointer without a window manager; the window asks for it too.
  const glm::ivec2 mid = onScreen(window, size * 0.5f);
  fake.moveTo(mid.x, mid.y);
  SDL_RaiseWindow(window.window().sdl());
  ASSERT_TRUE(pumpUntil(window, [&] { return glm::length(window.input().pointer() - size * 0.5f) < 2; }));
  fake.key("w", true);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().movement() == Vec2(0, 1); })) << "W never arrived";
  for (int i = 0; i < 60; ++i) window.frame(tick);
  fake.key("w", false);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().movement() == Vec2(0, 0); }));
  const Vec3 walked = player->position() - start;
  EXPECT_GT(std::sqrt(walked.x * walked.x + walked.z * walked.z), 2.0f) << "the player did not walk: "
                                                                        << keep(window.picture(), "sight-walk");
}

}  // namespace
