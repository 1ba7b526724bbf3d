// Window events onto the game's controls, without a display: the events are
// made by hand as the window system would send them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "UiScene.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/platform/InputBridge.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using engine::platform::InputBridge;

namespace {

struct Bridge : ::testing::Test {
  World world{testsupport::memoryStore()};
  InputBridge bridge{world};
  // A window of half the settings' 1920 x 1080.
  const Vec2 size{960, 540};

  void SetUp() override {
    world.registerScene("Ui", uiscene::scene());
    world.loadScene("Ui");
    world.frame();
  }
  void send(SDL_Event e) { bridge.handle(e, size, size); }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.xrel = x - last.x;
      e.motion.yrel = y - last.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    last = {x, y};
    send(e);
  }
  void key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    send(e);
  }
  void frame() {
    bridge.beforeFrame();
    world.frame();
  }
  InputModule& input() { return world.module<InputModule>(); }
  glm::ivec2 last{0, 0};
};

TEST_F(Bridge, ReleaseOverThePressedButtonClicksItAPressElsewhereIsAWorldTap) {
  Object* target = world.find("Target");
  ASSERT_EQ(target, nullptr);  // hidden
  // The button fills 400 x 100 of 1920 x 1080 at the centre: 200 x 50 window pixels.
  mouse(SDL_MOUSEBUTTONDOWN, 480, 270);
  EXPECT_EQ(bridge.state().pressed, world.find("Go")->getComponent<Button>());
  mouse(SDL_MOUSEBUTTONUP, 560, 280);  // still on it
  frame();
  EXPECT_NE(world.find("Target"), nullptr);
  EXPECT_FALSE(input().pointerWentDown()) << "a button press is not a tap";

  // Pressed on the button, released off it: no click.
  world.find("Target")->hide();
  mouse(SDL_MOUSEBUTTONDOWN, 480, 270);
  mouse(SDL_MOUSEBUTTONUP, 900, 500);
  frame();
  EXPECT_EQ(world.find("Target"), nullptr);

  // On the world: the tap, in the settings' screen pixels from the lower left.
  mouse(SDL_MOUSEBUTTONDOWN, 700, 440);
  frame();
  EXPECT_TRUE(input().pointerWentDown());
  EXPECT_NEAR(input().pointerPosition().x, 1401, 0.01);
  EXPECT_NEAR(input().pointerPosition().y, 199, 0.01);
  // Dragging from it turns the look: right and up are positive.
  mouse(SDL_MOUSEMOTION, 710, 430);
  mouse(SDL_MOUSEMOTION, 720, 425);
  frame();
  EXPECT_FALSE(input().pointerWentDown());
  EXPECT_NEAR(input().lookDrag().x, 40, 0.01);
  EXPECT_NEAR(input().lookDrag().y, 30, 0.01);
  mouse(SDL_MOUSEBUTTONUP, 720, 425);
  mouse(SDL_MOUSEMOTION, 800, 400);
  frame();
  EXPECT_EQ(input().lookDrag(), Vec2(0, 0));

  // On the greyed-out button: neither a click nor a tap.
  mouse(SDL_MOUSEBUTTONDOWN, 480, 30);
  EXPECT_EQ(bridge.state().pressed, nullptr);
  frame();
  EXPECT_FALSE(input().pointerWentDown());
}

TEST_F(Bridge, MovementKeysHoldTheJoystickAndTheGameKeysGoThrough) {
  Joystick* stick = input().joystick("Movement");
  ASSERT_NE(stick, nullptr);
  struct Step {
    Uint32 type;
    SDL_Keycode key;
    Vec2 axes;
  } steps[] = {
      {SDL_KEYDOWN, SDLK_w, {0, 1}},
      {SDL_KEYDOWN, SDLK_RIGHT, {0.7071068f, 0.7071068f}},
      {SDL_KEYUP, SDLK_w, {1, 0}},
      {SDL_KEYDOWN, SDLK_a, {0, 0}},  // left and right cancel
      {SDL_KEYUP, SDLK_RIGHT, {-1, 0}},
      {SDL_KEYDOWN, SDLK_DOWN, {-0.7071068f, -0.7071068f}},
      {SDL_KEYUP, SDLK_a, {0, -1}},
      {SDL_KEYUP, SDLK_DOWN, {0, 0}},
  };
  for (const Step& s : steps) {
    key(s.type, s.key);
    frame();
    EXPECT_NEAR(stick->axes().x, s.axes.x, 1e-5) << SDL_GetKeyName(s.key);
    EXPECT_NEAR(stick->axes().y, s.axes.y, 1e-5) << SDL_GetKeyName(s.key);
    EXPECT_NEAR(input().axis("Horizontal"), s.axes.x, 1e-5);
    EXPECT_NEAR(input().axis("Vertical"), s.axes.y, 1e-5);
  }
  // Held still, the keys do not fight the game's reset.
  key(SDL_KEYDOWN, SDLK_w);
  frame();
  stick->reset();
  frame();
  EXPECT_EQ(stick->axes(), Vec2(0, 0));

  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_b);
  frame();
  EXPECT_TRUE(input().keyDown(Key::Space));
  EXPECT_TRUE(input().keyDown(Key::B));
  EXPECT_FALSE(input().keyDown(Key::V));
  frame();
  EXPECT_FALSE(input().keyDown(Key::Space)) << "an edge lasts one frame";
  EXPECT_FALSE(world.app().quitRequested());
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_TRUE(world.app().quitRequested());
}

TEST_F(Bridge, DraggingOnTheJoystickBaseSteersItAndLettingGoCentresIt) {
  Joystick* stick = input().joystick("Movement");
  // Base centre (250, 250) of 1920 x 1080 is window pixel (125, 415) from the top.
  mouse(SDL_MOUSEBUTTONDOWN, 125, 415);
  mouse(SDL_MOUSEMOTION, 150, 415);  // 50 canvas units right: half the handle range
  frame();
  EXPECT_NEAR(stick->axes().x, 0.5f, 0.02f);
  EXPECT_NEAR(stick->axes().y, 0.0f, 0.02f);
  EXPECT_FALSE(input().pointerWentDown());
  EXPECT_NEAR(world.find("Knob")->anchoredPosition().x, 50, 2);
  mouse(SDL_MOUSEBUTTONUP, 150, 415);
  frame();
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
}

}  // namespace
