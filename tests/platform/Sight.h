#pragma once
// Playing by sight in a shown window: what the player can read and where it
// is drawn (a text's rectangle from the layout, a world point through the
// viewing camera), and a person's hands on it (the real X pointer and keys):
// clicks at those points, a look drag that turns toward a point, keys held
// while frames run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "FakeInput.h"
#include "WindowFixture.h"
#include "XPointer.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/View.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widgets.h"

namespace windowtest {

// Where a shown text reading `words` is drawn (on a screen or a board in the
// world), when it can be seen: not transparent, on the window.
inline std::optional<engine::ScreenRect> wordsOnScreen(engine::World& world, const engine::Vec2& size,
                                                       const std::string& words) {
  std::optional<engine::ScreenRect> found;
  engine::forEachUiObject(world, size, [&](const engine::UiNode& n) {
    for (engine::Text* t : n.object->getComponents<engine::Text>()) {
      const engine::Vec2 c = n.rect.center();
      if (t->isActive() && t->text == words && t->visibleColor().a > 0.5f && c.x > 0 && c.y > 0 && c.x < size.x &&
          c.y < size.y)
        found = n.rect;
    }
  });
  return found;
}

// The same, when a click at its centre reaches a control that takes it.
inline std::optional<engine::ScreenRect> pressableWords(engine::World& world, const engine::Vec2& size,
                                                        const std::string& words) {
  auto found = wordsOnScreen(world, size, words);
  if (!found || !engine::controlAt(world, size, found->center())) return std::nullopt;
  return found;
}

// A world point on the window through the viewing camera; nullopt behind it.
inline std::optional<engine::Vec2> seenAt(engine::World& world, const engine::Vec2& size, const engine::Vec3& point) {
  auto view = engine::View::of(world, size);
  if (!view) return std::nullopt;
  auto p = view->project(point);
  if (!p) return std::nullopt;
  return p->pixel;
}

// A shown window on a world with a person's pointer and keys.
struct Hands {
  engine::World& world;
  engine::platform::GameWindow window;
  FakeInput fake;
  static constexpr int64_t kTick = engine::kTicksPerSecond / 60;

  explicit Hands(engine::World& w) : world(w), window(w, true) {}
  engine::Vec2 size() { return window.window().size(); }

  // One frame of 1/60 s with the window's events and held keys, drawn or
  // not (what can be pressed and where comes from the layout either way;
  // drawing is for the pictures looked at).
  void step(bool draw = false) {
    if (draw) return window.frame(kTick);
    window.pumpEvents();
    window.input().beforeFrame();
    world.frame(kTick);
  }
  // Frames until `seen` or the seconds run out.
  template <class Seen>
  bool framesUntil(Seen seen, double seconds, bool draw = false) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (seen()) return true;
      step(draw);
    }
    return static_cast<bool>(seen());
  }
  void frames(int n, bool draw = false) {
    for (int i = 0; i < n; ++i) step(draw);
  }
  // The picture of the world as it is now.
  engine::platform::Picture look() {
    window.draw();
    return window.picture();
  }

  bool click(const engine::Vec2& p) { return clickAt(window, fake, p); }
  bool tap(const engine::Vec2& p) { return tapAt(window, fake, p); }

  // The pointer rests on a window point and the window sees it there (and,
  // with no window manager, takes the keyboard's focus).
  bool pointTo(const engine::Vec2& p) {
    const glm::ivec2 at = onScreen(window, p);
    fake.moveTo(at.x, at.y);
    SDL_RaiseWindow(window.window().sdl());
    return pumpUntil(window, [&] { return glm::length(window.input().pointer() - p) < 2; });
  }

  // Holds a key down, waiting for the window to see it.
  bool hold(const char* key, const engine::Vec2& axes) {
    fake.key(key, true);
    return pumpUntil(window, [&] { return window.input().movement() == axes; });
  }
  bool letGo(const char* key) {
    fake.key(key, false);
    return pumpUntil(window, [&] { return window.input().movement() == engine::Vec2(0, 0); });
  }

  // A point of the world with nothing of the screen over it, near the
  // window's middle row: where a press turns the look and presses nothing.
  engine::Vec2 openWorld() {
    const engine::Vec2 s = size();
    for (float dy : {0.0f, 0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f}) {
      const engine::Vec2 p(s.x * 0.5f, s.y * (0.5f + dy));
      bool covered = false;
      if (!engine::controlAt(world, s, p, &covered) && !covered) return p;
    }
    return s * 0.5f;
  }

  // Turns the look toward a world point as a player does: presses on the
  // open world near the window's middle and drags sideways, a frame at a
  // time, until the point is drawn within `tolerance` pixels of the middle
  // column. False when it never comes into line.
  bool turnToward(const engine::Vec3& point, float tolerance = 6) {
    const engine::Vec2 mid = openWorld();
    if (!pointTo(mid)) return false;
    if (!buttonTo(window, fake, true)) return false;
    engine::Vec2 at = mid;
    bool lined = false;
    for (int i = 0; i < 400 && !lined; ++i) {
      auto seen = seenAt(world, size(), point);
      // Behind the camera or far aside: a steady turn to the right.
      float off = seen ? seen->x - size().x * 0.5f : size().x;
      lined = seen && std::abs(off) <= tolerance;
      if (lined) break;
      const float stride = std::clamp(off * 0.5f, -40.0f, 40.0f);
      // The pointer stays on the window: back to the middle (button up) when near an edge.
      if (at.x + stride < 20 || at.x + stride > size().x - 20) {
        if (!buttonTo(window, fake, false)) return false;
        at = mid;
        if (!pointTo(at) || !buttonTo(window, fake, true)) return false;
      }
      at.x += stride;
      const glm::ivec2 s = onScreen(window, at);
      fake.moveTo(s.x, s.y);
      const engine::Vec2 want = at;
      pumpUntil(window, [&] { return glm::length(window.input().pointer() - want) < 2; });
      step();
    }
    const bool up = buttonTo(window, fake, false);
    step();
    return lined && up;
  }
};

}  // namespace windowtest
