#pragma once
// A person's pointer and keys on the game's window through XTest: window
// points (from the lower left) as X screen points, waiting for the X server's
// answers, and clicks where something is drawn.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL2/SDL.h>

#include "FakeInput.h"
#include "engine/platform/GameWindow.h"

namespace windowtest {

// Pumps the window's events until `seen` (at most about ten seconds: the X
// server answers asynchronously).
template <class Seen>
bool pumpUntil(engine::platform::GameWindow& w, Seen seen) {
  for (int i = 0; i < 5000; ++i) {
    w.pumpEvents();
    if (seen()) return true;
    usleep(2000);
  }
  return false;
}

// A window pixel (from the lower left) as an X screen point.
inline glm::ivec2 onScreen(engine::platform::GameWindow& w, const engine::Vec2& p) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(w.window().sdl(), &x, &y);
  return {x + static_cast<int>(p.x), y + static_cast<int>(w.window().size().y - p.y)};
}

// Moves the pointer to a window point and presses and releases the left
// button there; true when the window saw all of it.
inline bool clickAt(engine::platform::GameWindow& w, FakeInput& fake, const engine::Vec2& p) {
  const glm::ivec2 at = onScreen(w, p);
  fake.moveTo(at.x, at.y);
  if (!pumpUntil(w, [&] { return glm::length(w.input().pointer() - p) < 2; })) return false;
  fake.button(true);
  bool pressed = pumpUntil(w, [&] { return w.input().state().pressed != nullptr; });
  fake.button(false);
  return pumpUntil(w, [&] { return w.input().state().pressed == nullptr; }) && pressed;
}

// The left button as the window has seen it.
inline bool leftHeld() { return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; }

// Presses or releases the left button where the pointer is; true when the
// window saw it.
inline bool buttonTo(engine::platform::GameWindow& w, FakeInput& fake, bool down) {
  fake.button(down);
  return pumpUntil(w, [&] { return leftHeld() == down; });
}

// A tap on the world at a window point (no control there): the pointer moves
// there, the left button goes down and up; true when the window saw all of it.
inline bool tapAt(engine::platform::GameWindow& w, FakeInput& fake, const engine::Vec2& p) {
  const glm::ivec2 at = onScreen(w, p);
  fake.moveTo(at.x, at.y);
  if (!pumpUntil(w, [&] { return glm::length(w.input().pointer() - p) < 2; })) return false;
  return buttonTo(w, fake, true) && buttonTo(w, fake, false);
}

}  // namespace windowtest
