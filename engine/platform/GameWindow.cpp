/*
 * Ties one world to a window: a frame passes the waiting events to the input bridge, injects the
 * held keys, advances the world, syncs the audio if it was started, then draws and swaps. The
 * window is built first because the screen's GL objects need its context, and the fonts before the
 * screen that draws with them.
 */
#include "engine/platform/GameWindow.h"

#include <SDL2/SDL.h>

namespace engine::platform {

GameWindow::GameWindow(World& world, bool shown) : world_(world), input_(world) {
  const auto& s = world.settings();
  window_ = std::make_unique<Window>("Quorvet", s.integer("screenWidth"), s.integer("screenHeight"), shown);
  fonts_ = std::make_unique<FontSet>();
  screen_ = std::make_unique<Screen>(*fonts_, world.contentDir());
}

// The GL objects go before their context.
GameWindow::~GameWindow() { screen_.reset(); }

void GameWindow::startAudio() {
  if (!audio_) audio_ = std::make_unique<AudioOutput>(world_);
}

void GameWindow::pumpEvents() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->sdl(), &w, &h);
  Vec2 points(static_cast<float>(w), static_cast<float>(h));
  Vec2 pixels = window_->size();
  window_->poll([&](const SDL_Event& e) { input_.handle(e, points, pixels); });
}

void GameWindow::frame(int64_t realTicks) {
  pumpEvents();
  input_.beforeFrame();
  world_.frame(realTicks);
  // After the world's step, so that the sound follows the state about to be drawn.
  if (audio_) audio_->sync();
  draw();
}

void GameWindow::draw() {
  screen_->draw(world_, window_->size(), input_.state());
  screen_->present();
  window_->swap();
}

}  // namespace engine::platform
