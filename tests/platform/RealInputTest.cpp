// Input as a person gives it: real X events (XTest) reach the window under
// Xvfb, and do what the headless injection does.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "FakeInput.h"
#include "XPointer.h"
#include "OutsideWorld.h"
#include "WindowFixture.h"
#include "battle/MoveList_Story.h"
#include "creatures/CurrentHealth.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// The rectangle comes out in the canvas's own units, and the canvas scale turns its centre into
// window pixels, the space the pointer is read in. The named object must exist, stand under a
// canvas and have a layout.
Vec2 centreOf(World& world, const char* name, const Vec2& window) {
  Object* o = world.find(name);
  Canvas* c = canvasOf(*o);
  auto r = layoutRect(*o, c->sizeFor(window));
  return r->center() * c->scaleFor(window);
}

struct Turn {
  float enemyHealth;
  std::string firstLine;
};

// The battle line of the click's frame (the player's move), then the enemy's
// health once the turn is over.
Turn afterTurn(Outside& game) {
  Turn t;
  game.world.frame();
  t.firstLine = game.hub->ML->bttleTxt->text;
  // Counting starts at 1 because one frame has already run, so a turn is 240 frames in both runs.
  for (int i = 1; i < 240; ++i) game.world.frame();
  t.enemyHealth = game.enemy()->getComponent<CurrentHealth>()->currentHealth;
  return t;
}

TEST(RealInput, AClickAtAButtonsCentreReachesTheHandlerTheHeadlessClickReaches) {
  REQUIRE_DISPLAY();
  Turn headless;
  int64_t frame = 0;
  {
    // The headless game lives in its own block, so it is gone before the windowed one is built.
    Outside game(960, 540);
    game.walkIntoBattle();
    frame = game.world.frameCount();
    game.world.find("Move1")->getComponent<Button>()->click();
    headless = afterTurn(game);
  }
  // Two empty lines would compare equal below, so the headless run must have produced one.
  ASSERT_FALSE(headless.firstLine.empty());

  Outside game(960, 540);
  GameWindow window(game.world, true);
  FakeInput fake;
  ASSERT_TRUE(fake.connected());
  game.walkIntoBattle();
  ASSERT_EQ(game.world.frameCount(), frame) << "the two runs must meet at the same frame";
  const Vec2 size = window.window().size();
  const Vec2 centre = centreOf(game.world, "Move1", size);
  const glm::ivec2 at = onScreen(window, centre);
  fake.moveTo(at.x, at.y);
  // The pointer is sent to whole pixels, so it is accepted within 2 pixels of the centre.
  ASSERT_TRUE(pumpUntil(window, [&] { return glm::length(window.input().pointer() - centre) < 2; }))
      << "the pointer never reached the window";
  fake.button(true);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().state().pressed != nullptr; }));
  EXPECT_EQ(window.input().state().pressed, game.world.find("Move1")->getComponent<Button>());
  fake.button(false);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().state().pressed == nullptr; }));
  // Pumping events runs no world frame, so the real click is handled in the first frame of
  // afterTurn, just as the headless one is.
  EXPECT_EQ(game.world.frameCount(), frame);
  Turn real = afterTurn(game);
  EXPECT_EQ(real.firstLine, headless.firstLine);
  EXPECT_FLOAT_EQ(real.enemyHealth, headless.enemyHealth);
  // Equal healths would also come from a move that did nothing, so the enemy must have lost some.
  EXPECT_LT(real.enemyHealth, game.enemy()->getComponent<CurrentHealth>()->maxHealth);
}

TEST(RealInput, AHeldKeyMovesThePlayerAsTheInjectedJoystickDoes) {
  REQUIRE_DISPLAY();
  // A fixed step in both runs keeps the distance walked independent of real time.
  const int64_t tick = kTicksPerSecond / 60;
  Vec3 injected;
  {
    Outside game(960, 540);
    auto& input = game.world.module<InputModule>();
    // Both runs keep one schedule: 30 frames idle, 40 walking, 10 after the release.
    for (int i = 0; i < 30; ++i) game.world.frame(tick);
    input.setJoystick("Movement", {0, 1});
    for (int i = 0; i < 40; ++i) game.world.frame(tick);
    input.setJoystick("Movement", {0, 0});
    for (int i = 0; i < 10; ++i) game.world.frame(tick);
    injected = game.hub->object().position();
  }
  Outside game(960, 540);
  GameWindow window(game.world, true);
  FakeInput fake;
  ASSERT_TRUE(fake.connected());
  const Vec3 start = game.hub->object().position();
  for (int i = 0; i < 30; ++i) game.world.frame(tick);
  // Focus follows the pointer without a window manager; the window asks for it too.
  const glm::ivec2 mid = onScreen(window, window.window().size() * 0.5f);
  fake.moveTo(mid.x, mid.y);
  SDL_RaiseWindow(window.window().sdl());
  ASSERT_TRUE(pumpUntil(window, [&] { return glm::length(window.input().pointer() - window.window().size() * 0.5f) < 2; }));
  fake.key("w", true);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().movement() == Vec2(0, 1); })) << "W never arrived";
  // These frames go through the window, which feeds the held key to the world before each step.
  for (int i = 0; i < 40; ++i) window.frame(tick);
  fake.key("w", false);
  ASSERT_TRUE(pumpUntil(window, [&] { return window.input().movement() == Vec2(0, 0); }));
  for (int i = 0; i < 10; ++i) window.frame(tick);
  const Vec3 keyed = game.hub->object().position();
  // Rules out two players who both stood still.
  EXPECT_GT(keyed.z - start.z, 0.5f) << "the player did not walk";
  EXPECT_NEAR(keyed.x, injected.x, 1e-4);
  EXPECT_NEAR(keyed.z, injected.z, 1e-4);
}

}  // namespace
